# The browser build (emcmake cmake ... from `make web`): the demo to WebAssembly with the web
# backend, and the folder to publish, site/, holding only what is served: index.html, index.js,
# index.wasm, merivanth.dat, their .br and .gz copies, the icons and the preview's still. The
# archive, the outline font's glyph lists and the icons come from the native build
# (MERIVANTH_NATIVE_ARCHIVE, MERIVANTH_GLYPH_LISTS, MERIVANTH_NATIVE_ICONS), as the Windows
# build takes its archive.
set(SRC ${CMAKE_SOURCE_DIR}/src)
set(MERIVANTH_NATIVE_ARCHIVE "" CACHE FILEPATH "merivanth.dat of the native build")
set(MERIVANTH_GLYPH_LISTS "" CACHE FILEPATH "the glyph lists written by the native web_glyph_lists")
set(MERIVANTH_NATIVE_ICONS "" CACHE PATH "the icons folder of the native build")
set(MERIVANTH_SITE_URL "" CACHE STRING "where site/ is published (https://...), for link previews")
if(NOT EXISTS "${MERIVANTH_NATIVE_ARCHIVE}" OR NOT EXISTS "${MERIVANTH_GLYPH_LISTS}"
        OR NOT EXISTS "${MERIVANTH_NATIVE_ICONS}/merivanth.ico")
    message(FATAL_ERROR "the web build needs MERIVANTH_NATIVE_ARCHIVE, MERIVANTH_GLYPH_LISTS and "
        "MERIVANTH_NATIVE_ICONS from the native build (make web makes them)")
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
# What a page has no counterpart of comes from the null backend: no terminal, no thread time, no
# heap to tune, no worker threads (no shared memory without special headers), no video
# encoders, no pixel-buffer readback.
foreach(missing cpu_time terminal heap threads video frame_reader)
    list(APPEND PLATFORM_SOURCES ${SRC}/platform/null/${missing}_null.cpp)
endforeach()
add_library(merivanth_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(merivanth_platform PUBLIC ${SRC})

file(GLOB CORE_SOURCES CONFIGURE_DEPENDS
    ${SRC}/demo/*.cpp ${SRC}/demo/*/*.cpp ${SRC}/services/*.cpp ${SRC}/math/*.cpp
    ${SRC}/geometry/*.cpp ${SRC}/particles/*.cpp ${SRC}/ebody/*.cpp ${SRC}/scenes/*.cpp)
list(REMOVE_ITEM CORE_SOURCES ${SRC}/demo/main.cpp)
add_library(merivanth_core STATIC ${CORE_SOURCES})
target_include_directories(merivanth_core PUBLIC ${SRC})
target_compile_definitions(merivanth_core PUBLIC MERIVANTH_VERSION="${PROJECT_VERSION}")
target_link_libraries(merivanth_core PUBLIC merivanth_platform)
target_compile_definitions(merivanth_core PRIVATE MERIVANTH_NO_CAPTURE)  # --help leaves it out

# The page: shell.html with its scripts joined into it, in their order, so that it is one file.
set(WEB_DIR ${SRC}/platform/web/page)
set(PAGE_SCRIPTS page_cards page_address page_layout page_controls page_loading page_run)
list(TRANSFORM PAGE_SCRIPTS PREPEND ${WEB_DIR}/)
list(TRANSFORM PAGE_SCRIPTS APPEND .js)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WEB_DIR}/shell.html ${PAGE_SCRIPTS})
file(READ ${WEB_DIR}/shell.html PAGE_TEXT)
set(SCRIPTS_TEXT "")
foreach(script ${PAGE_SCRIPTS})
    file(READ ${script} SCRIPT_TEXT)
    string(APPEND SCRIPTS_TEXT "${SCRIPT_TEXT}")
endforeach()
string(REPLACE "@PAGE_SCRIPTS@\n" "${SCRIPTS_TEXT}" PAGE_TEXT "${PAGE_TEXT}")
set(PAGE_SHELL ${CMAKE_BINARY_DIR}/shell.html)
set(OLD_PAGE_TEXT "")
if(EXISTS ${PAGE_SHELL})
    file(READ ${PAGE_SHELL} OLD_PAGE_TEXT)
endif()
if(NOT OLD_PAGE_TEXT STREQUAL PAGE_TEXT)
    file(WRITE ${PAGE_SHELL} "${PAGE_TEXT}")
endif()

add_executable(merivanth ${SRC}/demo/main.cpp)
set_target_properties(merivanth PROPERTIES OUTPUT_NAME index SUFFIX .html
    LINK_DEPENDS "${PAGE_SHELL};${MERIVANTH_GLYPH_LISTS}")
target_link_libraries(merivanth PRIVATE merivanth_core)
target_link_options(merivanth PRIVATE
    -O2
    --shell-file ${PAGE_SHELL}
    "SHELL:--embed-file ${MERIVANTH_GLYPH_LISTS}@/merivanth-glyphs.bin"
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sINVOKE_RUN=0
    -sEXIT_RUNTIME=0
    -sFORCE_FILESYSTEM=1
    "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,addRunDependency,removeRunDependency,ccall,UTF8ToString]"
    # The page's controls (src/demo/play/page_controls.cpp), the window's calls (window_web.cpp).
    "-sEXPORTED_FUNCTIONS=[_main,_merivanthSceneCount,_merivanthSceneName,_merivanthSceneStart,_merivanthDemoLength,_merivanthShownTime,_merivanthPaused,_merivanthTogglePause,_merivanthSeek,_merivanthPageHidden,_merivanthIsOption,_merivanthMaxSide,_merivanthMaxPixels,_merivanthResize,_merivanthRebuildWindow,_merivanthFullScreenLeft]")

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/merivanth.dat
    COMMAND ${CMAKE_COMMAND} -E copy ${MERIVANTH_NATIVE_ARCHIVE} ${CMAKE_BINARY_DIR}/merivanth.dat
    DEPENDS ${MERIVANTH_NATIVE_ARCHIVE})
add_custom_target(merivanth_data ALL DEPENDS ${CMAKE_BINARY_DIR}/merivanth.dat)

# What is served, and only that, with a key in its addresses that changes with the content.
add_custom_target(merivanth_site ALL
    COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/assemble-web-site ${CMAKE_BINARY_DIR}
        ${MERIVANTH_NATIVE_ICONS} ${CMAKE_SOURCE_DIR}/docs/stills.jpg ${CMAKE_BINARY_DIR}/site
        "${MERIVANTH_SITE_URL}"
    DEPENDS merivanth merivanth_data
    VERBATIM)
