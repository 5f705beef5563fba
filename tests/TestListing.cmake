# What the checks of the tests CTest knows share: the listing of the build folder's tests, and a
# property of one of them. Included by the scripts run as
# cmake -DCTEST=<ctest> -DBUILD=<build folder> -P <script>.

# Sets `listing` (CTest's JSON), `count` (how many tests) and `last` (the index of the last one).
macro(read_test_listing)
    execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE listing
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
    endif()
    string(JSON count LENGTH "${listing}" tests)
    math(EXPR last "${count} - 1")
endmacro()

# Sets `out` to the value of test `index`'s property `property` as JSON text; empty when it has none.
function(test_property index property out)
    set(found "")
    string(JSON property_count ERROR_VARIABLE none LENGTH "${listing}" tests ${index} properties)
    if(NOT none AND property_count GREATER 0)
        math(EXPR last_property "${property_count} - 1")
        foreach(p RANGE ${last_property})
            string(JSON name GET "${listing}" tests ${index} properties ${p} name)
            if(name STREQUAL property)
                string(JSON found GET "${listing}" tests ${index} properties ${p} value)
            endif()
        endforeach()
    endif()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()
