#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite with CTest three times:
# the release build; the engine and window tests under ThreadSanitizer; and every test in a debug
# build under AddressSanitizer and UndefinedBehaviorSanitizer, where JUCE's leak detector also runs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$repo/scripts/setup.sh"
ensure_display

export TSAN_OPTIONS="halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Tests that use the one mouse pointer (label editor) run one at a time.
run_suite() {
    local dir="$repo/out/$1"; shift
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" -L "$1" -LE editor
    if [ "$2" = with-editor ]; then
        ctest --test-dir "$dir" --output-on-failure -L editor
    fi
}

build_tree build -DBUILD_TESTING=ON
run_suite build . with-editor

build_tree thread -DBUILD_TESTING=ON -DTONVISOR_SANITIZER=thread -- engine_tests editor_tests
run_suite thread "engine|editor" with-editor

build_tree address -DBUILD_TESTING=ON -DTONVISOR_SANITIZER=address -DCMAKE_BUILD_TYPE=Debug \
    -- kit_tests engine_tests editor_tests host_tests Tonvisor_VST3
run_suite address . with-editor
