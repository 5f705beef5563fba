# The source files of a folder that the folder checks read: every kind a compiler is handed or a source
# includes, so that an include moved into an included piece (.inc, .ipp and the like) is read as well.
# pellidor_source_files(<variable> <root> <folder> [RECURSE]): the files of <root>/<folder>, relative
# to <root>.
function(pellidor_source_files variable root folder)
    set(patterns "")
    foreach(extension h hh hpp hxx inc inl ipp tpp ixx c cc cpp cxx)
        list(APPEND patterns ${root}/${folder}/*.${extension})
    endforeach()
    cmake_parse_arguments(ARG "RECURSE" "" "" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE files RELATIVE ${root} ${patterns})
    else()
        file(GLOB files RELATIVE ${root} ${patterns})
    endif()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()
