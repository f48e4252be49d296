# The portable unit tests, cross-built into one Windows program with GoogleTest built from
# Debian's sources by the cross compiler; tests/windows/run-under-wine runs it under Wine.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(TESTS ${PROJECT_SOURCE_DIR}/tests)
file(GLOB WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS
    ${TESTS}/math/*_test.cpp ${TESTS}/geometry/*_test.cpp ${TESTS}/particles/*_test.cpp
    ${TESTS}/ebody/*_test.cpp ${TESTS}/windows/*_test.cpp)
# The text scanner and the model readers are checked against glibc's fscanf, the reference of
# the files' format; the Windows build reads the same bytes with the same code, which the
# shipped models' check in the Wine run covers.
list(REMOVE_ITEM WINDOWS_TEST_SOURCES ${TESTS}/geometry/text_scanner_test.cpp
    ${TESTS}/geometry/face_text_reference_test.cpp ${TESTS}/ebody/mesh_text_reference_test.cpp)
list(APPEND WINDOWS_TEST_SOURCES
    ${TESTS}/services/archive_test.cpp ${TESTS}/services/text_test.cpp
    ${TESTS}/platform/bitmap_test.cpp ${TESTS}/platform/clock_and_random_test.cpp
    ${TESTS}/platform/private_directory_name_test.cpp ${TESTS}/platform/sound_mixer_test.cpp
    ${TESTS}/platform/wav_reader_test.cpp ${TESTS}/platform/side_context_test.cpp
    ${TESTS}/platform/message_queue_test.cpp
    ${TESTS}/support/gl_test_context.cpp ${TESTS}/support/bmp_fixtures.cpp
    ${TESTS}/support/wav_fixtures.cpp ${TESTS}/support/scratch_directory.cpp
    ${TESTS}/support/vector_near.cpp ${TESTS}/support/recorded_messages.cpp
    ${TESTS}/main/test_main.cpp)
add_executable(tests_windows EXCLUDE_FROM_ALL ${WINDOWS_TEST_SOURCES})
target_include_directories(tests_windows PRIVATE ${TESTS})
target_compile_definitions(tests_windows PRIVATE
    MERIVANTH_BUILD_DIR="${CMAKE_BINARY_DIR}/"
    MERIVANTH_SOURCE_DIR="${PROJECT_SOURCE_DIR}/")
target_link_libraries(tests_windows PRIVATE merivanth_core gtest)

# The glyph table, printed here and by the native build's twin, compared by the Wine run.
add_executable(glyph_table EXCLUDE_FROM_ALL ${TESTS}/windows/glyph_table.cpp
    ${TESTS}/support/gl_test_context.cpp)
target_include_directories(glyph_table PRIVATE ${TESTS})
target_link_libraries(glyph_table PRIVATE merivanth_core)
