# The browser build (emcmake cmake ... from `make web`): the demo to WebAssembly with the web
# backend, as a static folder: index.html, index.js, index.wasm and merivanth.dat. The archive
# and the outline font's glyph lists come from the native build (MERIVANTH_NATIVE_ARCHIVE,
# MERIVANTH_GLYPH_LISTS), as the Windows build takes its archive.
set(SRC ${CMAKE_SOURCE_DIR}/src)
set(MERIVANTH_NATIVE_ARCHIVE "" CACHE FILEPATH "merivanth.dat of the native build")
set(MERIVANTH_GLYPH_LISTS "" CACHE FILEPATH "the glyph lists written by the native web_glyph_lists")
if(NOT EXISTS "${MERIVANTH_NATIVE_ARCHIVE}" OR NOT EXISTS "${MERIVANTH_GLYPH_LISTS}")
    message(FATAL_ERROR "the web build needs MERIVANTH_NATIVE_ARCHIVE and MERIVANTH_GLYPH_LISTS "
        "from the native build (make web makes them)")
endif()

add_compile_options(-O2)

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS ${SRC}/platform/common/*.cpp ${SRC}/platform/web/*.cpp)
# FreeType, libpng, pixel-buffer readback, multisampling, a kept frame to paint again, glibc's
# heap, threads and a loop of its own are not the browser's; the glyph lists writer is a native
# tool.
foreach(unused font_face_lookup outline_caps outline_flatten outline_font_freetype
        outline_font_shapes png_writer frame_reader_gl msaa_fbo kept_frame_gl heap run_loop
        worker_threads)
    list(REMOVE_ITEM PLATFORM_SOURCES ${SRC}/platform/common/${unused}.cpp)
endforeach()
list(REMOVE_ITEM PLATFORM_SOURCES ${SRC}/platform/web/glyph_lists_writer.cpp)
add_library(merivanth_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(merivanth_platform PUBLIC ${SRC})

file(GLOB CORE_SOURCES CONFIGURE_DEPENDS
    ${SRC}/demo/*.cpp ${SRC}/services/*.cpp ${SRC}/math/*.cpp ${SRC}/geometry/*.cpp
    ${SRC}/particles/*.cpp ${SRC}/ebody/*.cpp ${SRC}/scenes/*.cpp)
list(REMOVE_ITEM CORE_SOURCES ${SRC}/demo/main.cpp)
add_library(merivanth_core STATIC ${CORE_SOURCES})
target_include_directories(merivanth_core PUBLIC ${SRC})
target_compile_definitions(merivanth_core PUBLIC MERIVANTH_VERSION="${PROJECT_VERSION}")
target_link_libraries(merivanth_core PUBLIC merivanth_platform)
target_compile_definitions(merivanth_core PRIVATE MERIVANTH_NO_CAPTURE)  # --help leaves it out

set(WEB_DIR ${SRC}/platform/web/page)
add_executable(merivanth ${SRC}/demo/main.cpp)
set_target_properties(merivanth PROPERTIES OUTPUT_NAME index SUFFIX .html
    LINK_DEPENDS "${WEB_DIR}/shell.html;${MERIVANTH_GLYPH_LISTS}")
target_link_libraries(merivanth PRIVATE merivanth_core)
target_link_options(merivanth PRIVATE
    -O2
    --shell-file ${WEB_DIR}/shell.html
    "SHELL:--embed-file ${MERIVANTH_GLYPH_LISTS}@/merivanth-glyphs.bin"
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sINVOKE_RUN=0
    -sEXIT_RUNTIME=0
    -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,addRunDependency,removeRunDependency]")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/merivanth.dat
    COMMAND ${CMAKE_COMMAND} -E copy ${MERIVANTH_NATIVE_ARCHIVE} ${CMAKE_BINARY_DIR}/merivanth.dat
    DEPENDS ${MERIVANTH_NATIVE_ARCHIVE})
add_custom_target(merivanth_data ALL DEPENDS ${CMAKE_BINARY_DIR}/merivanth.dat)
