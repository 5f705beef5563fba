# Fails when a file of the text library includes a header of persist/: persist stands on text, so an
# include the other way would make the two libraries need each other again.
# Run as: cmake -DROOT=<repository root> -P NoPersistIncludes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../SourceFiles.cmake)
pellidor_source_files(files ${ROOT} text)
if(NOT files)
    message(FATAL_ERROR "No files of the text library under '${ROOT}'")
endif()
set(found "")
foreach(file IN LISTS files)
    file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]persist/")
    foreach(line IN LISTS lines)
        string(APPEND found "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "The text library includes persist (move the header down into text, or the "
                        "including file up into persist):${found}")
endif()
