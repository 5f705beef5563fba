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

# pellidor_test(<target> DEPS <targets>...)
# One test executable per folder from every .cpp of the calling folder, registered with CTest. A test
# finds the files beside its sources through PELLIDOR_TEST_DATA, which CTest sets: a path compiled into
# the code would make every clone's objects differ, and the compiler cache could not share them.
function(pellidor_test target)
    cmake_parse_arguments(ARG "" "" "DEPS;ENVIRONMENT" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    # Test code is compiled without optimisation, which halves its compile time; the code under test
    # keeps its configuration's.
    target_compile_options(${target} PRIVATE -O0)
    # Each test runs through env with its variables: CTest's ENVIRONMENT property cannot carry more than
    # one variable through test discovery.
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
        "/usr/bin/env;QT_QPA_PLATFORM=offscreen;PELLIDOR_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config;PELLIDOR_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR};${ARG_ENVIRONMENT}")
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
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
