# The native tool that writes the outline font's glyph lists for the browser build, which has no
# FreeType (make web runs it).
add_executable(web_glyph_lists EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/src/platform/web/glyph_lists_writer.cpp)
target_link_libraries(web_glyph_lists PRIVATE merivanth_platform PkgConfig::FREETYPE)
