# The sanitizer build (scripts/sanitize.sh configures it in build/asan): AddressSanitizer and
# UndefinedBehaviorSanitizer over everything added after this file is included, stopping at the first
# report. Under clang the code is also instrumented for libFuzzer, whose targets (fuzz/) link the fuzzer's
# own main; the sanitizers' runtime answers the instrumentation in the other programs.
set(PELLIDOR_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_compile_options(${PELLIDOR_SANITIZER_FLAGS})
add_link_options(-fsanitize=address,undefined)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
    set(PELLIDOR_FUZZ ON)
endif()
