#!/usr/bin/env bash
# Runs a test program with an X server and a window manager of its own, so that no other test
# shares its windows or its mouse pointer; both end with it. Listing the tests needs no display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

for argument in "$@"; do
    [ "$argument" = "--gtest_list_tests" ] && exec "$@"
done

unset DISPLAY
ensure_display
status=0
"$@" || status=$?
exit "$status"
