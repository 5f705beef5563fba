# The sanitizer build (scripts/sanitize.sh configures it in build/asan): AddressSanitizer and
# UndefinedBehaviorSanitizer over everything added after this file is included, stopping at the first
# report. Under clang the code is also instrumented for libFuzzer, whose targets (fuzz/) link the fuzzer's
# own main; the sanitizers' runtime answers the instrumentation in the other programs.
# At -O1 the checks find the same faults and each file compiles in about seven tenths of the time -O2
# takes; the fuzz targets run a little fewer inputs in their few seconds.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
set(PELLIDOR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${PELLIDOR_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(PELLIDOR_FUZZ ON)
endif()
