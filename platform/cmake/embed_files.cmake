# suite_embed_files(<target> <name> FILES <files...>)
# Compiles files (our PNG artwork) into the target as byte arrays. The target
# can include "<name>.h", which declares for each file, e.g. "tool_strip.png":
#   std::span<const unsigned char> <name>_tool_strip_png();
set(SUITE_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_script.cmake CACHE INTERNAL "")

function(suite_embed_files target name)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/embedded/${target})
  set(files)
  foreach(f ${ARG_FILES})
    get_filename_component(abs ${f} ABSOLUTE)
    list(APPEND files ${abs})
  endforeach()
  add_custom_command(
    OUTPUT ${dir}/${name}.cpp ${dir}/${name}.h
    COMMAND ${CMAKE_COMMAND} -DOUT_DIR=${dir} -DNAME=${name} "-DFILES=${files}" -P ${SUITE_EMBED_SCRIPT}
    DEPENDS ${files} ${SUITE_EMBED_SCRIPT}
    COMMENT "Embedding ${name}"
    VERBATIM)
  target_sources(${target} PRIVATE ${dir}/${name}.cpp)
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
