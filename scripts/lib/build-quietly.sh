# Sourced by the scripts that build: build_quietly runs its arguments (a cmake --build command, with
# whatever runs it) and passes on all it prints but ninja's progress lines, so that a compiler warning
# stands out, and ends with their count. It fails when the build fails, and under continuous integration
# (CI=true) when the build printed a warning: both configurations build without one, and a warning that
# only one configuration's optimisation finds (./run's release build) is caught there before a user
# sees it. Elsewhere a warning is shown and counted, never in a developer's way.
build_quietly() {
    # The build's own status, whatever the caller set: the filter after it always succeeds.
    local -
    set -o pipefail
    local counted status=0
    counted=$(mktemp -t pellidor-warnings.XXXXXX)
    "$@" 2>&1 | awk -v counted="$counted" '
        /^\[[0-9]+\/[0-9]+\] / { next }
        { print; fflush() }
        /warning: / && !/^ninja: / { warnings++ }
        END { print warnings + 0 > counted }' || status=$?
    local warnings
    warnings=$(cat "$counted")
    rm -f "$counted"
    [ "$status" -eq 0 ] || return "$status"
    [ "$warnings" -eq 0 ] && return 0
    echo "The build printed $warnings compiler warning(s), above." >&2
    if [ "${CI:-}" = "true" ]; then
        echo "Under CI=true a warning fails the build." >&2
        return 1
    fi
}

# build_release_program: the release configuration (build/release, -O3, without the tests) and its
# program, as ./run starts it.
build_release_program() {
    if [ ! -f build/release/build.ninja ]; then
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_TESTS=OFF >/dev/null
    fi
    build_quietly cmake --build build/release --target pellidor -j "$(nproc)"
}
