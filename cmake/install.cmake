# Installing as a program (make install, with PREFIX and DESTDIR) and the packages (make package:
# two .deb files whose dependencies dpkg-shlibdeps works out from what the binaries link, and a
# .tar.gz of the whole tree). The program finds its data and its capture module relative to
# itself, so a tree installed or unpacked under any prefix works.
#
# Two components: demo (the program, the tool, the data and the rest) and capture (the module that
# --capture loads, with FFmpeg's libraries behind it), each a .deb of its own, so that the demo
# installs without FFmpeg.
set(DIST ${PROJECT_SOURCE_DIR}/dist)
set(MERIVANTH_RELEASE_DATE 2027-01-03)
# The packages' maintainer; the project has no address of its own yet, so this one is of the
# domain kept for examples.
set(CPACK_PACKAGE_CONTACT "Merivanth developers <dev@merivanth.example>")
# The changelog's trailer wants the date as RFC 2822, weekday included.
execute_process(COMMAND date -u -R -d "${MERIVANTH_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE MERIVANTH_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

install(TARGETS merivanth merivanth-tool RUNTIME DESTINATION bin COMPONENT demo)
if(TARGET merivanth-capture)
    install(TARGETS merivanth-capture LIBRARY DESTINATION lib/merivanth COMPONENT capture)
endif()
install(FILES ${CMAKE_BINARY_DIR}/merivanth.dat DESTINATION share/merivanth COMPONENT demo)

# Man pages, compressed as Debian keeps them (-n: no name or time inside, the same bytes each
# build): the demo in section 6, the tool, a utility, in section 1.
find_program(GZIP gzip REQUIRED)
set(MAN_PAGES)
foreach(page merivanth.6 merivanth-tool.1)
    string(REGEX REPLACE ".*\\." "" section ${page})
    configure_file(${DIST}/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.gz
        COMMAND ${GZIP} -9nf -k ${CMAKE_BINARY_DIR}/man/${page}
        DEPENDS ${CMAKE_BINARY_DIR}/man/${page}
        VERBATIM)
    list(APPEND MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION share/man/man${section}
        COMPONENT demo)
endforeach()

# Debian's changelog, one for each package (each has its own documentation folder).
configure_file(${DIST}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP} -9nf -k ${CMAKE_BINARY_DIR}/changelog
    DEPENDS ${CMAKE_BINARY_DIR}/changelog
    VERBATIM)
add_custom_target(merivanth_man ALL DEPENDS ${MAN_PAGES} ${CMAKE_BINARY_DIR}/changelog.gz)

# The desktop entry, its icons and the AppStream record that software centres list it by.
set(METAINFO_ID local.merivanth.Merivanth)
configure_file(${DIST}/merivanth.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/${METAINFO_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${METAINFO_ID}.metainfo.xml DESTINATION share/metainfo
    COMPONENT demo)
install(FILES ${DIST}/merivanth.desktop DESTINATION share/applications COMPONENT demo)
foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_BINARY_DIR}/icons/merivanth-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME merivanth.png COMPONENT demo)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_BINARY_DIR}/changelog.gz
    DESTINATION share/doc/merivanth COMPONENT demo)
# Debian looks for the licence under this name; the tree keeps it as LICENSE too, which the .deb
# leaves out (component licence) rather than carry the same text twice.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/merivanth RENAME copyright
    COMPONENT demo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/merivanth COMPONENT licence)
if(TARGET merivanth-capture)
    install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION share/doc/merivanth-capture
        COMPONENT capture)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/merivanth-capture
        RENAME copyright COMPONENT capture)
endif()

set(CPACK_PACKAGE_NAME merivanth)
set(CPACK_PACKAGE_VENDOR "the Merivanth developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The .tar.gz says which machine its binaries are for: merivanth-1.0.0-Linux-x86_64.tar.gz.
set(CPACK_PACKAGE_FILE_NAME
    ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Each description's first line is its package's synopsis (CPack would put a common summary
# before both, were one set).
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME merivanth)
set(CPACK_DEBIAN_DEMO_DESCRIPTION "self-running real-time 3D demo
Five minutes of real-time 3D scenes with their sounds: a film leader counting
down, an exploding logo, particles that build a double helix, elastic bodies
of glass, mirror, chrome and gold, and a duel in a stone courtyard. It draws
with OpenGL 1.1 through Mesa, so no GPU is needed.

The package also holds merivanth-tool, which lists, packs and unpacks the
demo's archive and reads its files. Recording a run as a video (--capture)
needs merivanth-capture.")
# What no binary links but the demo loads at run time: Mesa's drivers (SDL opens GL and EGL
# itself) and the font it asks fontconfig for as "Arial".
set(CPACK_DEBIAN_DEMO_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1-mesa-dri, fonts-liberation2")
if(TARGET merivanth-capture)
    set(CPACK_DEBIAN_DEMO_PACKAGE_RECOMMENDS "merivanth-capture (= ${PROJECT_VERSION})")

    set(CPACK_DEBIAN_CAPTURE_PACKAGE_NAME merivanth-capture)
    set(CPACK_DEBIAN_CAPTURE_PACKAGE_SOURCE merivanth)
    set(CPACK_DEBIAN_CAPTURE_DESCRIPTION "video capture for the Merivanth demo
The module that merivanth --capture loads to record a run with its sound, as
an MP4 file (H.264 and AAC) or a Matroska one (lossless FFV1 and FLAC), through
FFmpeg's libraries. The demo plays without it.")
    # CPack's own dpkg-shlibdeps run would also give this package ldconfig calls, since the module
    # lies under /usr/lib; it is not on the linker's path, and a postrm would keep the removed
    # package in dpkg's list. package_config.cmake works its dependencies out instead.
    set(CPACK_DEBIAN_CAPTURE_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_COMPONENTS_ALL demo capture licence)
    set(CPACK_DEB_COMPONENTS demo capture)
else()
    set(CPACK_COMPONENTS_ALL demo licence)
    set(CPACK_DEB_COMPONENTS demo)
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/package_config.cmake.in
    ${CMAKE_BINARY_DIR}/package_config.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/package_config.cmake)
include(CPack)
