#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite with CTest:
# the release build, then the engine tests under ThreadSanitizer and AddressSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$repo/scripts/setup.sh"
ensure_display

build_tree build -DBUILD_TESTING=ON
# Tests that use the one mouse pointer run one at a time.
ctest --test-dir "$repo/out/build" --output-on-failure -j "$jobs" -LE editor
ctest --test-dir "$repo/out/build" --output-on-failure -L editor

for sanitizer in thread address; do
    build_tree "$sanitizer" -DBUILD_TESTING=ON "-DTONVISOR_SANITIZER=$sanitizer" -- engine_tests
    TSAN_OPTIONS="halt_on_error=1" ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        ctest --test-dir "$repo/out/$sanitizer" --output-on-failure -j "$jobs" -L engine
done
