#!/usr/bin/env bash
# The replay of a fuzz target's fixed corpus (fuzz/ReplayCorpus.sh), driven with a stand-in target that
# answers as libFuzzer does (seeds written on request, each input named before it runs) and fails on an
# input holding "bad": the replay fails, names that input, prints its bytes and keeps a copy; a corpus
# without it passes. Run as: ReplayCorpusTest.sh <repository root> <scratch folder>
set -uo pipefail
root=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/regressions"
target="$scratch/stand-in-target"
cat >"$target" <<'TARGET'
#!/usr/bin/env bash
for argument in "$@"; do
    case $argument in
    -write_seeds=*) mkdir -p "${argument#-write_seeds=}" && echo good >"${argument#-write_seeds=}/seed-0" && exit 0 ;;
    -timeout=0) timeout_off=1 ;;
    -*) ;;
    *)
        echo "Running: $argument"
        if grep -q bad "$argument"; then echo "==1==ERROR: a finding"; exit 1; fi
        ;;
    esac
done
[ "${timeout_off:-}" = 1 ] || { echo "no -timeout=0"; exit 2; }
TARGET
chmod +x "$target"
fail() { echo "FAIL: $*"; exit 1; }

echo fine >"$scratch/regressions/old-finding"
output=$("$root/fuzz/ReplayCorpus.sh" "$target" "$scratch/replay" "$scratch/regressions" 2>&1) ||
    fail "a clean corpus failed: $output"
[[ $output == *"Replayed 2 inputs"* ]] || fail "not every input was replayed: $output"

echo "a bad input" >"$scratch/regressions/new-finding"
output=$("$root/fuzz/ReplayCorpus.sh" "$target" "$scratch/replay" "$scratch/regressions" 2>&1) &&
    fail "a failing input passed: $output"
[[ $output == *"The input that failed: $scratch/regressions/new-finding"* ]] ||
    fail "the failing input is not named: $output"
[[ $output == *"a bad input"* ]] || fail "the failing input's bytes are not printed: $output"
cmp -s "$scratch/regressions/new-finding" "$scratch/replay/failed/new-finding" || fail "no copy was kept"
# A later clean run leaves the kept copy.
rm "$scratch/regressions/new-finding"
"$root/fuzz/ReplayCorpus.sh" "$target" "$scratch/replay" "$scratch/regressions" >/dev/null 2>&1 ||
    fail "the clean corpus failed after a finding"
[ -f "$scratch/replay/failed/new-finding" ] || fail "a later run removed the kept copy"
echo "replay checks passed"
