# Runs the layering check over a small tree with upward includes planted in it (a service into the
# conductor, the conductor's shared core into its play phase), and a null backend that includes
# another backend and a system header, and passes only when the check fails on those includes and
# on nothing else.
execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE_DIR} -P ${CHECK}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the layering check passed a tree with an upward include")
endif()
foreach(planted "src/services/planted.h: #include \"demo/timeline.h\""
        "src/demo/core/planted.cpp: #include \"demo/play/player.h\"")
    if(NOT output MATCHES "${planted}")
        message(FATAL_ERROR "the layering check did not name the planted include ${planted}:\n${output}")
    endif()
endforeach()
foreach(planted "platform/sdl/keys_sdl.h" "unistd.h")
    if(NOT output MATCHES "src/platform/null/planted_null.cpp:[ \t\n]*#include [<\"]${planted}")
        message(FATAL_ERROR "the layering check let the null backend include ${planted}:\n${output}")
    endif()
endforeach()
if(output MATCHES "fine\\.cpp|fine_null|planted_null.cpp:[ \t\n]*#include \"platform/(window|null/)")
    message(FATAL_ERROR "the layering check refused an include that runs down:\n${output}")
endif()
