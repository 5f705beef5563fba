# Fails when two top folders include each other, naming a file of each that includes the other: the
# folders stand one way, so that the layout table reads top to bottom and a change in a low folder cannot
# reach up. What both a low and a high folder need moves down, or the high one installs it through a seam.
# Tests, benchmarks, fuzzers, tools and the documents are no part of the layers.
# Run as: cmake -DROOT=<repository root> -P TopFolderPairs.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake)

set(not_layers tests bench fuzz tools main cmake docs scripts help resources)

file(GLOB entries RELATIVE ${ROOT} ${ROOT}/*)
set(tops "")
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${ROOT}/${entry} AND NOT entry IN_LIST not_layers AND NOT entry MATCHES "^(\\.|build)"
       AND NOT EXISTS ${ROOT}/${entry}/CMakeCache.txt)
        list(APPEND tops ${entry})
    endif()
endforeach()

# One example of each include from a top folder into another: the first file found.
set(edges "")
set(file_count 0)
foreach(top IN LISTS tops)
    pellidor_source_files(files ${ROOT} ${top} RECURSE)
    foreach(file IN LISTS files)
        math(EXPR file_count "${file_count} + 1")
        file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(([^/\"]+)/[^\"]*)\".*" "\\1;\\2" found "${line}")
            list(GET found 0 path)
            list(GET found 1 other)
            if(NOT other STREQUAL top AND other IN_LIST tops AND NOT DEFINED example_${top}_${other})
                set(example_${top}_${other} "${file} includes ${path}")
                list(APPEND edges "${top};${other}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(file_count EQUAL 0)
    message(FATAL_ERROR "No files in the top folders of '${ROOT}'")
endif()

set(pairs "")
foreach(top IN LISTS tops)
    foreach(other IN LISTS tops)
        if(top STRLESS other AND DEFINED example_${top}_${other} AND DEFINED example_${other}_${top})
            string(APPEND pairs "\n  ${top} <-> ${other}: ${example_${top}_${other}}; ${example_${other}_${top}}")
        endif()
    endforeach()
endforeach()
if(pairs)
    message(FATAL_ERROR "Top folders include each other (move what both need down, or install it from "
                        "above through a seam):${pairs}")
endif()
