#!/usr/bin/env bash
# Builds the saved-state fuzz target with clang in out/fuzz and runs it for a bounded time (seconds,
# default 60), starting from the committed seed and the regression cases of the tests. Fails when it
# finds anything: a crash, a sanitizer report, a hang, a failed round-trip check or too much memory.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds="${1:-60}"

bash "$repo/scripts/setup.sh"

build_tree fuzz -DBUILD_TESTING=OFF -DTONVISOR_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -- tonvisor_state_fuzzer

# Inputs it adds go to out/fuzz-corpus, findings to out/fuzz-findings; the committed folders are
# only read.
corpus="$repo/out/fuzz-corpus"
findings="$repo/out/fuzz-findings"
mkdir -p "$corpus" "$findings"

export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

"$repo/out/fuzz/fuzz/tonvisor_state_fuzzer" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" \
    "$corpus" "$repo/fuzz/seeds" "$repo/tests/data/states"
