# Checks that every source below the layered folders includes only what its layer may use.
#   cmake -DROOT=<tree> -P CheckIncludeGraph.cmake          check, fail on the first layer's violations
#   cmake -DROOT=<tree> -DTABLE=ON -P CheckIncludeGraph.cmake   print the graph as a markdown table
cmake_policy(SET CMP0007 NEW)
cmake_policy(SET CMP0057 NEW)
# The rows mirror the libraries' links in Engine/, GameAssets/ and Apps/CMakeLists.txt.
set(layers
    "Engine/Core|engine_core|-"
    "Engine/Physics|engine_physics|Engine/Core"
    "Engine/Animation|engine_animation|Engine/Core"
    "Engine/Render|engine_render|Engine/Core"
    "Engine/UI|engine_ui|Engine/Core"
    "Engine/Audio|engine_audio|Engine/Core"
    "Engine/Platform/Headless|engine_platform_headless|Engine/Core"
    "Engine/Platform/Sdl|engine_platform_sdl|Engine/Core,Engine/Render,Engine/UI,Engine/Audio"
    "GameAssets|gameassets|Engine/Core,Engine/Physics,Engine/Animation,Engine/Render,Engine/UI,Engine/Audio"
    "Apps/autoplay|autoplay|GameAssets,Engine/Core,Engine/Physics,Engine/Animation,Engine/Render,Engine/UI,Engine/Audio,Engine/Platform/Headless"
    "Apps/demoscene|demoscene|Engine/Core,Engine/Physics,Engine/Animation,Engine/Render,Engine/UI,Engine/Audio"
    "Apps/deadlanes|deadlanes|Apps/autoplay,Apps/demoscene,GameAssets,Engine/Core,Engine/Physics,Engine/Animation,Engine/Render,Engine/UI,Engine/Audio,Engine/Platform/Sdl"
    "Apps/artgallery|artgallery|GameAssets,Engine/Core,Engine/Physics,Engine/Animation,Engine/Render,Engine/UI,Engine/Audio,Engine/Platform/Sdl"
    "Engine/Platform/Web|deadlanes-web|Engine/Core,Engine/Platform/Sdl"
    "Apps/deadlanes-web|deadlanes-web|Apps/autoplay,Apps/deadlanes,GameAssets,Engine/Core,Engine/Physics,Engine/Animation,Engine/Render,Engine/UI,Engine/Audio,Engine/Platform/Sdl,Engine/Platform/Web")
# Folders inside a library that must not include another: the templates do not include the scenes built
# from them.
set(forbidden "GameAssets/Prefabs|GameAssets/Scenes")
# Third-party headers that only the library wrapping them may include. A header of the wrapper that another
# library includes is public, and neither it nor the wrapper's headers it includes may name them.
set(private_headers "btBullet|Engine/Physics" "SDL|Engine/Platform/Sdl" "epoxy/|Engine/Platform/Sdl"
                    "imgui|Engine/Platform/Sdl")

if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source tree> [-DTABLE=ON] -P CheckIncludeGraph.cmake")
endif()

if(TABLE)
    message("| Library | Folder | May include |")
    message("|---|---|---|")
    foreach(row ${layers})
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 0 folder)
        list(GET fields 1 library)
        list(GET fields 2 uses)
        string(REPLACE "," ", " uses "${uses}")
        message("| `${library}` | `${folder}` | ${uses} |")
    endforeach()
    return()
endif()

# The folders of all layers, most specific first, so a file belongs to the deepest one.
set(folders "")
foreach(row ${layers})
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 folder)
    list(APPEND folders ${folder})
endforeach()

set(violations "")
# "header|includer" for every include of a project header from another layer's folder.
set(cross_includes "")
foreach(row ${layers})
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 folder)
    list(GET fields 2 uses)
    string(REPLACE "," ";" uses "${uses}")
    set(allowed ${folder} ${uses})
    file(GLOB_RECURSE sources LIST_DIRECTORIES false "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    foreach(source ${sources})
        file(RELATIVE_PATH relative "${ROOT}" "${source}")
        # A file in a deeper layer folder is that layer's business.
        set(owner "")
        foreach(candidate ${folders})
            string(LENGTH "${candidate}" length)
            string(LENGTH "${owner}" owner_length)
            if(relative MATCHES "^${candidate}/" AND length GREATER owner_length)
                set(owner ${candidate})
            endif()
        endforeach()
        if(NOT owner STREQUAL folder)
            continue()
        endif()
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
            if(header MATCHES "^(Engine|GameAssets|Apps)/")
                if(NOT header MATCHES "^${folder}/")
                    list(APPEND cross_includes "${header}|${relative}")
                endif()
                set(ok FALSE)
                foreach(target_folder ${allowed})
                    if(header MATCHES "^${target_folder}/")
                        set(ok TRUE)
                    endif()
                endforeach()
                if(NOT ok)
                    list(APPEND violations "${relative} (${folder}) includes ${header}")
                endif()
            endif()
            foreach(entry ${forbidden})
                string(REPLACE "|" ";" parts "${entry}")
                list(GET parts 0 from)
                list(GET parts 1 to)
                if(relative MATCHES "^${from}/" AND header MATCHES "^${to}/")
                    list(APPEND violations "${relative} includes ${header}: ${from} may not include ${to}")
                endif()
            endforeach()
            foreach(entry ${private_headers})
                string(REPLACE "|" ";" parts "${entry}")
                list(GET parts 0 prefix)
                list(GET parts 1 wrapper)
                if(header MATCHES "^${prefix}" AND NOT folder STREQUAL wrapper)
                    list(APPEND violations "${relative} (${folder}) includes ${header}, private to ${wrapper}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

# The public headers of each wrapper, and the wrapper's headers they reach, keep its third-party headers out.
set(wrappers "")
foreach(entry ${private_headers})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 1 wrapper)
    list(APPEND wrappers ${wrapper})
endforeach()
list(REMOVE_DUPLICATES wrappers)
foreach(wrapper ${wrappers})
    set(pending "")
    set(seen "")
    foreach(entry ${cross_includes})
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 header)
        list(GET parts 1 includer)
        if(header MATCHES "^${wrapper}/" AND NOT header IN_LIST seen)
            list(APPEND seen ${header})
            list(APPEND pending "${header}|included by ${includer}")
        endif()
    endforeach()
    while(pending)
        list(POP_FRONT pending entry)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 header)
        list(GET parts 1 reach)
        if(NOT EXISTS "${ROOT}/${header}")
            continue()
        endif()
        file(STRINGS "${ROOT}/${header}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line ${includes})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" included "${line}")
            foreach(private ${private_headers})
                string(REPLACE "|" ";" private_parts "${private}")
                list(GET private_parts 0 prefix)
                list(GET private_parts 1 owner)
                if(owner STREQUAL wrapper AND included MATCHES "^${prefix}")
                    list(APPEND violations
                         "${header}, public (${reach}), includes ${included}, private to ${wrapper}")
                endif()
            endforeach()
            if(included MATCHES "^${wrapper}/" AND NOT included IN_LIST seen)
                list(APPEND seen ${included})
                list(APPEND pending "${included}|through ${header}")
            endif()
        endforeach()
    endwhile()
endforeach()

if(violations)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "Include graph broken:\n  ${text}")
endif()
message(STATUS "Include graph holds")
