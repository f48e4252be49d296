# Runs the layering check over a small tree with one upward include planted in it, and passes
# only when the check fails on that include and on nothing else.
execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE_DIR} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the layering check passed a tree with an upward include")
endif()
if(NOT output MATCHES "src/services/planted.h: #include \"demo/timeline.h\"")
    message(FATAL_ERROR "the layering check did not name the planted include:\n${output}")
endif()
if(output MATCHES "fine\\.cpp")
    message(FATAL_ERROR "the layering check refused an include that runs down:\n${output}")
endif()
