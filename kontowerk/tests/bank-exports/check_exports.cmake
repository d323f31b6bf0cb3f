# Compares the defined dynamic symbols of the library with the fifteen exports.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${out}")
set(names "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^.* " "" name "${line}")
  list(APPEND names ${name})
endforeach()
list(SORT names)
set(expected GlobalGetLastError HbciGetParam HbciGetUrl HbciImportCSV HbciIsKontoSynchronized HbciLastschrift
  HbciPostbankImport HbciSaldoAbrufen HbciSammelLastschrift HbciSammelUeberweisung HbciSynchronizeKonto
  HbciUeberweisung HbciUmsatzApi HbciUmsatzHolen QuelvoHbciDtausFile)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "exported: ${names}\nexpected: ${expected}")
endif()
