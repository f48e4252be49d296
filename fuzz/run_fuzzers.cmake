# Builds the fuzz targets with clang in their own tree and runs each for FUZZ_SECONDS on a copy of
# its seeds. Fails on a build error or on any crash, leak or undefined behaviour found.
foreach(variable FUZZ_SOURCE_DIR FUZZ_BINARY_DIR FUZZ_CXX FUZZ_SECONDS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${FUZZ_SOURCE_DIR} -B ${FUZZ_BINARY_DIR}
                        -DCMAKE_CXX_COMPILER=${FUZZ_CXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring the fuzz targets failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${FUZZ_BINARY_DIR} -j 4 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "building the fuzz targets failed")
endif()

file(STRINGS ${FUZZ_BINARY_DIR}/fuzz_targets.txt targets)
foreach(target ${targets})
    string(REGEX REPLACE "_[a-z]+_fuzz$|_fuzz$" "" kind ${target})
    string(REGEX REPLACE "_.*" "" kind ${kind})
    set(corpus ${FUZZ_BINARY_DIR}/corpus-${target})
    file(REMOVE_RECURSE ${corpus})
    file(MAKE_DIRECTORY ${corpus})
    set(arguments -max_total_time=${FUZZ_SECONDS} -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
                  -artifact_prefix=${FUZZ_BINARY_DIR}/${target}-)
    if(EXISTS ${FUZZ_SOURCE_DIR}/${kind}.dict)
        list(APPEND arguments -dict=${FUZZ_SOURCE_DIR}/${kind}.dict)
    endif()
    message(STATUS "fuzzing ${target} for ${FUZZ_SECONDS} s")
    execute_process(COMMAND ${FUZZ_BINARY_DIR}/${target} ${arguments} ${corpus} ${FUZZ_SOURCE_DIR}/seeds/${kind}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${target} found a fault (see the artifact in ${FUZZ_BINARY_DIR})")
    endif()
endforeach()
