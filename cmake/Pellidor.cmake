# Helpers that keep each folder's CMakeLists.txt to a line or two.

# pellidor_library(<target> [DEPS <targets>...])
# Builds every .cpp of the calling folder into one static library; includes resolve from the root.
function(pellidor_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    if(ARG_DEPS)
        target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    endif()
endfunction()

# pellidor_test(<target> DEPS <targets>... [ENVIRONMENT <NAME=value>...])
# One test executable per folder from every .cpp of the calling folder, registered with CTest as one test
# that runs all of the folder's cases in one process: starting a process (and Qt) for each case took
# six times as long as the cases themselves. GTEST_FILTER in the environment picks cases.
# A test finds the files beside its sources through PELLIDOR_TEST_DATA, which CTest sets: a path
# compiled into the code would make every clone's objects differ, and the compiler cache could not
# share them.
function(pellidor_test target)
    cmake_parse_arguments(ARG "" "" "DEPS;ENVIRONMENT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    # Test code is compiled without optimisation, which halves its compile time; the code under test
    # keeps its configuration's. Fixtures in anonymous namespaces are fine in a batch of test files.
    target_compile_options(${target} PRIVATE -O0 -Wno-subobject-linkage)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;PELLIDOR_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config;PELLIDOR_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR};${ARG_ENVIRONMENT}")
endfunction()

# pellidor_gui_library(<target> [DEPS <targets>...])
# As pellidor_library, for a folder whose code calls Qt.
function(pellidor_gui_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    pellidor_library(${target} DEPS ${ARG_DEPS} platform_gui)
endfunction()

# pellidor_gui_test(<target> DEPS <targets>...)
# As pellidor_test, for tests of GUI code: they share the one Qt application and the dialog helpers of
# tests/support.
function(pellidor_gui_test target)
    pellidor_test(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE test_support_gui)
endfunction()
