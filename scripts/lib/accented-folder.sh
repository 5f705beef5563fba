# Sourced by the scripts that run tests. in_accented_folder <build folder> <command>... runs the command
# with its temporary folder (TMPDIR), its home and the tests' private users (PELLIDOR_TEST_USERS, see
# tests/support/PrivateUserInside.h) inside a fresh folder "<build folder>/Zürich é": the program
# promises to work in folders named with the letters of English and the other Western European
# languages, and every path a test hands the program or the system then has such letters in it. It fails
# when the command fails or when the tests left anything in the temporary folder (each test removes what
# it made there, its child processes' files included), and removes the folder either way.
in_accented_folder() {
    local build=$1
    shift
    local folder
    folder="$(cd "$build" && pwd)/Zürich é"
    remove_accented_folder "$folder"
    mkdir -p "$folder/tmp" "$folder/home" "$folder/users"
    local status=0
    TMPDIR="$folder/tmp" HOME="$folder/home" PELLIDOR_TEST_USERS="$folder/users" "$@" || status=$?
    local left
    left=$(cd "$folder/tmp" && find . -mindepth 1 -maxdepth 2 | sort)
    if [ -n "$left" ]; then
        echo "The tests left these in their temporary folder ($folder/tmp):" >&2
        echo "$left" >&2
        [ "$status" -ne 0 ] || status=1
    fi
    remove_accented_folder "$folder"
    return "$status"
}

# A test may leave a folder it made read-only; the removal opens it first.
remove_accented_folder() {
    [ -e "$1" ] || return 0
    chmod -R u+rwx "$1" 2>/dev/null || true
    rm -rf "$1"
}
