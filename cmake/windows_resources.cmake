# The Windows executables' resources: icon, version record and manifest, from
# src/platform/win32/resources.rc.in through mingw's windres. The icon is the one the native
# build's content generator painted, beside the archive this build takes.
get_filename_component(NATIVE_BUILD_DIR "${MERIVANTH_NATIVE_ARCHIVE}" DIRECTORY)
set(MERIVANTH_NATIVE_ICON "${NATIVE_BUILD_DIR}/icons/merivanth.ico" CACHE FILEPATH
    "merivanth.ico made by the native build")
if(NOT EXISTS "${MERIVANTH_NATIVE_ICON}")
    message(FATAL_ERROR "MERIVANTH_NATIVE_ICON must name the native build's merivanth.ico")
endif()

function(add_windows_resources target description)
    set(RC_NAME ${target})
    set(RC_DESCRIPTION "${description}")
    set(RC_ICON "${MERIVANTH_NATIVE_ICON}")
    set(RC_MANIFEST "${PROJECT_SOURCE_DIR}/src/platform/win32/merivanth.manifest")
    set(rc ${CMAKE_BINARY_DIR}/resources/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/src/platform/win32/resources.rc.in ${rc} @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${RC_ICON};${RC_MANIFEST}")
    target_sources(${target} PRIVATE ${rc})
endfunction()

add_windows_resources(merivanth "Merivanth, a real-time 3D demo")
add_windows_resources(merivanth-tool "Merivanth's archive and data tool")
