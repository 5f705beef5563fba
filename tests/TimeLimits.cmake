# Fails when a test has no time limit: one that hangs would hold the whole run without naming itself.
# Reads the tests CTest knows in the build folder.
# Run as: cmake -DCTEST=<ctest> -DBUILD=<build folder> -P TimeLimits.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/TestListing.cmake)
read_test_listing()
set(without_limit "")
foreach(i RANGE ${last})
    string(JSON name GET "${listing}" tests ${i} name)
    test_property(${i} TIMEOUT seconds)
    if(NOT seconds GREATER 0)
        list(APPEND without_limit ${name})
    endif()
endforeach()
if(without_limit)
    list(JOIN without_limit ", " names)
    message(FATAL_ERROR "Tests without a time limit (TIMEOUT): ${names}")
endif()
message(STATUS "All ${count} tests have a time limit")
