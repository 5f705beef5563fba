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
    if(NOT target STREQUAL "platform_base")
        target_precompile_headers(${target} REUSE_FROM platform_base)
    endif()
endfunction()

# pellidor_test(<target> DEPS <targets>...)
# One test executable per folder from every .cpp of the calling folder, registered with CTest.
function(pellidor_test target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE PELLIDOR_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
    # Test code is compiled without optimisation, which halves its compile time; the code under test
    # keeps its configuration's.
    target_compile_options(${target} PRIVATE -O0)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PELLIDOR_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config")
endfunction()

# pellidor_gui_library(<target> [DEPS <targets>...])
# As pellidor_library, for a folder whose code calls Qt. Qt's compile flags do not match the precompiled
# header of the libraries without Qt, so it has none (see platform/gui).
function(pellidor_gui_library target)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} platform_gui)
endfunction()

# pellidor_gui_test(<target> DEPS <targets>...)
# As pellidor_test, for tests of GUI code: they share the one Qt application and the dialog helpers of
# tests/support.
function(pellidor_gui_test target)
    pellidor_test(${target} ${ARGN})
    target_link_libraries(${target} PRIVATE test_support_gui)
endfunction()
