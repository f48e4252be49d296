# Writes OUTPUT, a C++ file that takes the address of every function the contract's headers
# (HEADERS_DIR/*.h) declare, so that a program built from it links only when a backend defines
# them all. Declarations inside "#ifdef _WIN32" stay inside it. Run with -DHEADERS_DIR= -DOUTPUT=.
file(GLOB headers "${HEADERS_DIR}/*.h")
list(SORT headers)
set(includes "")
set(calls "")
set(count 0)
foreach(header ${headers})
    get_filename_component(name "${header}" NAME)
    string(APPEND includes "#include \"platform/${name}\"\n")
    file(STRINGS "${header}" lines)
    set(windows_only OFF)
    foreach(line ${lines})
        if(line MATCHES "^#ifdef _WIN32")
            set(windows_only ON)
        elseif(line MATCHES "^#endif")
            set(windows_only OFF)
        elseif(line MATCHES "^[A-Za-z][^(]*[ *&](platform[A-Z][A-Za-z0-9]*)\\(")
            set(call "    reinterpret_cast<ContractCall>(&${CMAKE_MATCH_1}),\n")
            if(windows_only)
                set(call "#ifdef _WIN32\n${call}#endif\n")
            endif()
            string(APPEND calls "${call}")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
endforeach()
set(text "// Written by tests/null/contract_calls.cmake from src/platform/*.h: do not edit.\n${includes}
#include \"null/contract_calls.h\"

const ContractCall contractCalls[] = {\n${calls}};
const int contractCallCount = sizeof(contractCalls) / sizeof(contractCalls[0]);
const int contractCallsDeclared = ${count};
")
# Rewritten only when it changes, so that a build with the same headers compiles nothing again.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
    file(WRITE "${OUTPUT}" "${text}")
endif()
