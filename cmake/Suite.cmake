# suite_test(<name> LABEL <area> SOURCES <files...> [LIBS <targets...>] [SERIAL])
# Builds a GoogleTest program and registers its cases with CTest under one label,
# so that `ctest -L <area>` runs one area, and the program run whole under
# "<name>.whole" (label "whole"). SERIAL cases run alone, for tests that time a
# real display and would be starved by the parallel ones.
function(suite_test name)
  cmake_parse_arguments(ARG "SERIAL" "LABEL" "SOURCES;LIBS" ${ARGN})
  set(serial OFF)
  if(ARG_SERIAL)
    set(serial ON)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads)
  # The whole program in one process as well, so that what one case leaves for
  # the next (a global, a file, a hook still registered) fails a test. Its cases
  # one by one wait for it, so no two runs of one case share a fixed file. A
  # SERIAL program's cases are long runs of their own and are not repeated.
  set(whole)
  if(NOT serial)
    add_test(NAME ${name}.whole COMMAND ${name} --gtest_also_run_disabled_tests)
    set_tests_properties(${name}.whole PROPERTIES LABELS "${ARG_LABEL};whole")
    set(whole DEPENDS ${name}.whole)
  endif()
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${ARG_LABEL} RUN_SERIAL ${serial} ${whole}
    DISCOVERY_TIMEOUT 120
    DISCOVERY_MODE PRE_TEST)
endfunction()

# suite_add_areas(): adds every direct subfolder that has a CMakeLists.txt, so that
# each area registers itself without editing a shared list.
function(suite_add_areas)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(dir ${l} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# suite_sources(<var> <folder>): every .cpp below a folder, sorted.
function(suite_sources var folder)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(SORT srcs)
  set(${var} ${srcs} PARENT_SCOPE)
endfunction()
