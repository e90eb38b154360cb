#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite in four stages: with
# CTest, the release build; the engine and window tests under ThreadSanitizer; and every test in a
# debug build under AddressSanitizer and UndefinedBehaviorSanitizer, where JUCE's leak detector also
# runs; then the saved-state fuzz target for 60 s. Ends with one line per stage and the counts over
# all stages; fails when any test failed.
#
# scripts/test.sh --repeat N is the flake check: it builds the release and ThreadSanitizer trees and
# runs their window and soak tests N times each, in parallel as the full run does.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

repeat=0
if [ $# -gt 0 ]; then
    if [ "$1" != "--repeat" ] || [ $# -ne 2 ] || ! [[ "$2" =~ ^[1-9][0-9]*$ ]]; then
        echo "usage: scripts/test.sh [--repeat N]" >&2
        exit 2
    fi
    repeat="$2"
fi

bash "$repo/scripts/setup.sh"

export TSAN_OPTIONS="halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

summary=()
counts_note=""
all_passed=0
all_failed=0

# stage NAME HEADER COMMAND...: prints the header, runs the command and keeps its counts for the
# summary. Tests run through run_ctest count one by one; a command that runs none counts as one
# test, passed or failed by its exit status.
stage() {
    local name="$1" header="$2"
    shift 2
    echo
    echo "=== $name: $header"
    stage_passed=0 stage_failed=0 stage_skipped=0 stage_counted=0
    local started=$SECONDS status=0 note=""
    "$@" || status=$?
    if [ "$status" -ne 0 ] && [ "$stage_failed" -eq 0 ]; then
        # A failure that no failed test shows: a build, say, or a command that runs no CTest.
        stage_failed=1
        note=", stopped with exit status $status (see above)"
    elif [ "$stage_counted" -eq 0 ]; then
        stage_passed=1
    fi
    all_passed=$((all_passed + stage_passed))
    all_failed=$((all_failed + stage_failed))
    local minutes=$(((SECONDS - started) / 60)) seconds=$(((SECONDS - started) % 60))
    summary+=("$(printf '%-9s %d passed, %d failed, %d skipped%s in %dm %02ds%s' "$name:" "$stage_passed" \
        "$stage_failed" "$stage_skipped" "$counts_note" "$minutes" "$seconds" "$note")")
}

# run_ctest TREE [CTEST OPTIONS...]: runs the tree's tests in parallel and adds CTest's counts of
# passed, failed and skipped tests to the stage.
run_ctest() {
    local dir="$repo/out/$1"
    shift
    local results="$dir/test-results.xml" status=0
    rm -f "$results"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$jobs" --output-junit "$results" "$@" \
        || status=$?
    if [ -f "$results" ]; then
        local tests failures skipped disabled
        tests="$(junit_count tests "$results")"
        failures="$(junit_count failures "$results")"
        skipped="$(junit_count skipped "$results")"
        disabled="$(junit_count disabled "$results")"
        stage_passed=$((stage_passed + tests - failures - skipped - disabled))
        stage_failed=$((stage_failed + failures))
        stage_skipped=$((stage_skipped + skipped + disabled))
        stage_counted=1
    fi
    return "$status"
}

# The number in the attribute NAME="..." of the results' <testsuite> element.
junit_count() {
    grep -o -m 1 "\\b$1=\"[0-9]*\"" "$2" | grep -o '[0-9]\+'
}

release_tests() {
    build_tree build -DBUILD_TESTING=ON && run_ctest build "$@"
}

thread_tests() {
    build_tree thread -DBUILD_TESTING=ON -DTONVISOR_SANITIZER=thread -- engine_tests editor_tests &&
        run_ctest thread -L "engine|editor" "$@"
}

address_tests() {
    build_tree address -DBUILD_TESTING=ON -DTONVISOR_SANITIZER=address -DCMAKE_BUILD_TYPE=Debug \
        -- kit_tests engine_tests editor_tests host_tests Tonvisor_VST3 &&
        run_ctest address "$@"
}

if [ "$repeat" -eq 0 ]; then
    stage release "release build in out/build (plug-in, tests, benchmarks, demos); runs every test" \
        release_tests
    stage thread "ThreadSanitizer build of the engine and editor tests in out/thread; runs them" \
        thread_tests
    stage address "debug build in out/address with AddressSanitizer, UBSan and leak checks; runs every test" \
        address_tests
    stage fuzz "clang libFuzzer build in out/fuzz; restores arbitrary saved states for 60 s" \
        bash "$repo/scripts/fuzz.sh" 60
else
    counts_note=" (each $repeat times)"
    stage release "release build in out/build; runs each window and soak test $repeat times" \
        release_tests -L "window|soak" --repeat "until-fail:$repeat"
    stage thread "ThreadSanitizer build in out/thread; runs each window and soak test $repeat times" \
        thread_tests -L "window|soak" --repeat "until-fail:$repeat"
fi

echo
printf '%s\n' "${summary[@]}"
echo "$all_passed passed, $all_failed failed"
[ "$all_failed" -eq 0 ]
