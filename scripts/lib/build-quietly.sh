# Sourced by the scripts that build: build_quietly runs its arguments (a cmake --build command, with
# whatever runs it) and passes on all it prints but ninja's progress lines. It fails when the build
# fails; the filter finding nothing to print is no failure.
build_quietly() {
    "$@" | { grep -v -E '^\[[0-9]+/[0-9]+\] ' || true; }
}
