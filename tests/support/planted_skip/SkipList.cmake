# Runs the planted test program that skips two of its three cases. Asked for the list of skipped cases
# (PELLIDOR_SKIPPED_CASES), it passes and names both, each with its reason on one line; with nothing
# asked it writes no list; under CI=true the case whose tool is missing fails, naming the tool.
# Run as: cmake -DPROGRAM=<planted program> -DFOLDER=<a folder of its own> -P SkipList.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/list ${FOLDER}/none)
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CI PELLIDOR_SKIPPED_CASES=${FOLDER}/list ${PROGRAM}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status TIMEOUT 30)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The planted program failed where it should skip:\n${output}")
endif()
file(GLOB lists ${FOLDER}/list/*.txt)
list(LENGTH lists count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "Expected one list of skipped cases, found ${count}: ${lists}")
endif()
file(READ ${lists} listed)
get_filename_component(program ${PROGRAM} NAME)
set(expected "${program}: PlantedSkip.SkipsWithItsReason: its reason, in two lines\n"
             "${program}: PlantedSkip.NeedsAMissingTool: pellidor-planted-missing-tool is not installed\n")
string(JOIN "" expected ${expected})
if(NOT listed STREQUAL expected)
    message(FATAL_ERROR "The list of skipped cases reads:\n${listed}\nexpected:\n${expected}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PELLIDOR_SKIPPED_CASES --unset=CI ${PROGRAM}
                WORKING_DIRECTORY ${FOLDER}/none OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status TIMEOUT 30)
file(GLOB_RECURSE written ${FOLDER}/none/*)
if(NOT status EQUAL 0 OR written)
    message(FATAL_ERROR "Unasked, the planted program ended with ${status} and wrote: ${written}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PELLIDOR_SKIPPED_CASES CI=true ${PROGRAM}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status TIMEOUT 30)
if(status EQUAL 0 OR NOT output MATCHES "pellidor-planted-missing-tool is not installed \\(CI=true"
   OR NOT output MATCHES "FAILED  \\] PlantedSkip\\.NeedsAMissingTool")
    message(FATAL_ERROR "Under CI=true the missing tool ended the planted program with ${status}:\n${output}")
endif()
file(REMOVE_RECURSE ${FOLDER})
message(STATUS "The skipped cases were listed, and the missing tool failed under CI=true")
