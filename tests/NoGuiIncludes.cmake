# Fails when a file of a library without a GUI includes a header of the GUI layer (ui/, platform/gui/)
# or of Qt, or when a folder under ui/ builds a library without the GUI layer. The libraries without a
# GUI are every folder outside ui/ and platform/gui/ that is not a gui/ half: the record store and
# everything below it, and the subsystems to come. The lowest libraries (text, persist, values) have no
# window half at all: a gui/ folder under them is checked like the rest of them. They are built and tested headless (the
# sanitizer build has no Qt), and the record store below must not reach the windows above it.
# Run as: cmake -DROOT=<repository root> -P NoGuiIncludes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake)

# Top-level folders that hold no library without a GUI: the windows themselves, the program and the
# test, benchmark and build support.
set(not_libraries ui main tests bench cmake docs scripts)
# Programs that draw with Qt: windows to pictures for eyes, and the pictures shipped beside the program.
set(gui_programs tools/dialogshot tools/listshot tools/stockpictures)

file(GLOB top_entries RELATIVE ${ROOT} ${ROOT}/*)
set(files "")
foreach(entry IN LISTS top_entries)
    if(NOT IS_DIRECTORY ${ROOT}/${entry} OR entry IN_LIST not_libraries OR entry MATCHES "^(\\.|build)"
       OR EXISTS ${ROOT}/${entry}/CMakeCache.txt)
        continue()
    endif()
    pellidor_source_files(found ${ROOT} ${entry} RECURSE)
    list(APPEND files ${found})
endforeach()
list(FILTER files EXCLUDE REGEX "(^|/)gui/")
# The lowest libraries keep no window code: nothing under them counts as a window half.
foreach(lowest_folder text persist values)
    pellidor_source_files(lowest ${ROOT} ${lowest_folder} RECURSE)
    list(APPEND files ${lowest})
endforeach()
list(REMOVE_DUPLICATES files)
foreach(program IN LISTS gui_programs)
    list(FILTER files EXCLUDE REGEX "^${program}/")
endforeach()
if(NOT files)
    message(FATAL_ERROR "No files of the libraries without a GUI under '${ROOT}'")
endif()

set(found "")
foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} lines
         REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](ui/|platform/gui/|Qt[A-Za-z]*/|Q[A-Za-z0-9_]*[>\"])")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "Libraries without a GUI include the GUI layer or Qt (move the header down out of "
                        "ui/, or the including file into the folder's gui/ half, or up into ui/ for text, persist and values):${found}")
endif()

# ui/ holds only code that shows or asks: every library under it is built on the GUI layer.
file(GLOB_RECURSE ui_lists RELATIVE ${ROOT} ${ROOT}/ui/CMakeLists.txt)
set(plain "")
foreach(list_file IN LISTS ui_lists)
    file(STRINGS ${ROOT}/${list_file} libraries REGEX "^[ \t]*(pellidor_library|add_library)[ \t]*\\(")
    if(libraries)
        string(APPEND plain "\n  ${list_file}")
    endif()
endforeach()
if(plain)
    message(FATAL_ERROR "Folders under ui/ build a library without the GUI layer (move it below the record "
                        "store, or build it with pellidor_gui_library):${plain}")
endif()
