# Installing as a program (make install, with PREFIX and DESTDIR) and the packages (make package:
# a .deb whose dependencies dpkg-shlibdeps works out from what the binaries link, and a .tar.gz).
# The program finds its data and its capture module relative to itself, so a tree installed or
# unpacked under any prefix works.
set(DIST ${PROJECT_SOURCE_DIR}/dist)

install(TARGETS merivanth merivanth-tool RUNTIME DESTINATION bin)
if(TARGET merivanth-capture)
    install(TARGETS merivanth-capture LIBRARY DESTINATION lib/merivanth)
endif()
install(FILES ${CMAKE_BINARY_DIR}/merivanth.dat DESTINATION share/merivanth)

# Man pages, compressed as Debian keeps them (-n: no name or time inside, the same bytes each build).
find_program(GZIP gzip REQUIRED)
foreach(page merivanth merivanth-tool)
    configure_file(${DIST}/${page}.6.in ${CMAKE_BINARY_DIR}/man/${page}.6 @ONLY)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/man/${page}.6.gz
        COMMAND ${GZIP} -9nf -k ${CMAKE_BINARY_DIR}/man/${page}.6
        DEPENDS ${CMAKE_BINARY_DIR}/man/${page}.6
        VERBATIM)
    list(APPEND MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.6.gz)
endforeach()
add_custom_target(merivanth_man ALL DEPENDS ${MAN_PAGES})
install(FILES ${MAN_PAGES} DESTINATION share/man/man6)

install(FILES ${DIST}/merivanth.desktop DESTINATION share/applications)
foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_BINARY_DIR}/icons/merivanth-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME merivanth.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md
    DESTINATION share/doc/merivanth)
# Debian looks for the licence under this name.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/merivanth RENAME copyright)

set(CPACK_PACKAGE_NAME merivanth)
set(CPACK_PACKAGE_VENDOR "the Merivanth developers")
set(CPACK_PACKAGE_CONTACT "the Merivanth developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "a self-running real-time 3D demo")
set(CPACK_PACKAGE_DESCRIPTION
    "Five minutes of real-time 3D scenes with their sounds, drawn with OpenGL 1.1 through Mesa; no GPU needed.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no binary links but the demo loads at run time: Mesa's drivers (SDL opens GL and EGL
# itself) and the font it asks fontconfig for as "Arial".
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1-mesa-dri, fonts-liberation2")
include(CPack)
