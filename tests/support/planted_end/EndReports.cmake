# Runs the planted test program, which crashes or hangs as told, and fails unless it ended with an error
# that names the test it was in, after everything it printed before.
# Run as: cmake -DPROGRAM=<planted program> -P EndReports.cmake
cmake_minimum_required(VERSION 3.25)
foreach(how signal hang)
    # A time limit of 6 s ends the hang a second in.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env PELLIDOR_PLANTED_END=${how} PELLIDOR_TEST_TIMEOUT=6 ${PROGRAM}
                    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status TIMEOUT 30)
    if(how STREQUAL "signal")
        set(expected "about to end by: signal.*\\[  ENDED   \\] SIGSEGV while this test ran: PlantedEnd\\.EndsAsTold")
    else()
        set(expected "about to end by: hang.*\\[ TIMEOUT  \\] near the end of the program's time limit of 6 s, still in this test: PlantedEnd\\.EndsAsTold")
    endif()
    if(status EQUAL 0 OR NOT output MATCHES "${expected}")
        message(FATAL_ERROR "The planted ${how} ended with ${status} and said:\n${output}")
    endif()
endforeach()
message(STATUS "Both planted ends named their test")
