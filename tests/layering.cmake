# The layers of src/, top to bottom. A folder may include its own headers and those of any folder
# on a lower row, never one on its own row or above:
#   demo        the conductor's program: main, and the run as window generations (entry)
#   demo/play   the pump's turn and what a frame plays: pacing, player keys, jumps, the loop and
#               restart, stalls, shots and presses
#   demo/start  the options, the window, the start-up sequence and the work of the first frames
#               and of the threads beside them
#   demo/output what a run writes: stats, capture, progress
#   demo/core   what every phase shares: the frame step and scene table, the window's record,
#               the demo's and the run's state, the quit reason
#   scenes      one per interval of the timeline
#   particles ebody   the simulations the scenes move
#   services    archive, textures, text, sounds, the demo clock's values, the scene views
#   geometry    faces, meshes, rigid bodies, model files
#   math        Vector3, Matrix3
#   platform    the only code that sees the OS and the libraries
# Services sit under the simulations because the particle fields and the elastic bodies take
# their textures and the clock's values from them; they need nothing of geometry or math.
#
# Also: only src/platform may see SDL, FreeType, fontconfig, libpng, FFmpeg, GL's own headers or
# the OS; the rest of the demo includes platform/'s headers. Inside src/platform, only win32/ sees
# Windows' headers. The null backend (src/platform/null), the one to copy, sees no system header
# and no other backend: only the contract's headers, its own and the standard library's.
# Run with -DSOURCE_DIR=<the project>.
set(layers "demo" "demo/play" "demo/start" "demo/output" "demo/core"
    "scenes" "particles ebody" "services" "geometry" "math" "platform")
set(level 0)
foreach(row ${layers})
    string(REPLACE " " ";" folders "${row}")
    foreach(folder ${folders})
        set(level_of_${folder} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(forbidden "#include[ \t]*[<\"](SDL|ft2build|freetype|fontconfig|png\\.h|libav|libsw|GL/|unistd\\.h|sys/|signal\\.h|dirent\\.h|pthread\\.h|fcntl\\.h|dlfcn\\.h|windows\\.h|malloc\\.h)")
set(windows "#include[ \t]*[<\"]([Ww]indows|winbase|wingdi|winuser|windef|winnt|mmsystem|mmeapi|wincon|processthreadsapi|fileapi|timeapi)\\.h")
set(offenders "")
set(upward "")
foreach(source ${sources})
    file(RELATIVE_PATH relative "${SOURCE_DIR}/src" "${source}")
    string(REGEX REPLACE "/.*" "" own "${relative}")
    # The conductor's subfolders are rows of their own.
    if(relative MATCHES "^demo/([a-z_]+)/")
        set(own "demo/${CMAKE_MATCH_1}")
    endif()

    # Includes between the demo's own folders run down the table.
    if(DEFINED level_of_${own})
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/.*" "\\1" target "${line}")
            if(line MATCHES "#[ \t]*include[ \t]*\"demo/([a-z_]+)/")
                set(target "demo/${CMAKE_MATCH_1}")
            endif()
            if(target STREQUAL own OR NOT DEFINED level_of_${target})
                continue()
            endif()
            if(NOT level_of_${target} GREATER level_of_${own})
                list(APPEND upward "src/${relative}: ${line}")
            endif()
        endforeach()
    endif()

    if(source MATCHES "/src/platform/win32/")
        continue()
    endif()
    set(rule "${forbidden}|${windows}")
    if(source MATCHES "/src/platform/null/")
        set(rule "${forbidden}|${windows}|#include[ \t]*\"platform/(common|sdl|posix|win32|web|ffmpeg)/")
    elseif(source MATCHES "/src/platform/")
        set(rule "${windows}")
    endif()
    file(STRINGS "${source}" lines REGEX "${rule}")
    foreach(line ${lines})
        list(APPEND offenders "src/${relative}: ${line}")
    endforeach()
endforeach()
set(report "")
if(upward)
    list(JOIN upward "\n" lines)
    string(APPEND report "Includes that run up the layers (${layers}):\n${lines}\n")
endif()
if(offenders)
    list(JOIN offenders "\n" lines)
    string(APPEND report "System headers or other backends included outside their part of src/platform:\n${lines}\n")
endif()
if(report)
    message(FATAL_ERROR "${report}")
endif()
