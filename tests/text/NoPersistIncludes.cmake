# Fails when a file of the text libraries (text/, text/gui/) includes a header of persist/: persist stands
# on text, so an include the other way would make the two libraries need each other again.
# Run as: cmake -DROOT=<repository root> -P NoPersistIncludes.cmake
file(GLOB files ${ROOT}/text/*.h ${ROOT}/text/*.cpp ${ROOT}/text/gui/*.h ${ROOT}/text/gui/*.cpp)
if(NOT files)
    message(FATAL_ERROR "No files of the text libraries under '${ROOT}'")
endif()
set(found "")
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]persist/")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH name ${ROOT} ${file})
        string(APPEND found "\n  ${name}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "The text libraries include persist (move the header down into text, or the "
                        "including file up into persist):${found}")
endif()
