# Shared by the install and test scripts: where things are and how to build them.
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

# Configures (once) and builds the given targets in out/<name> with extra CMake options.
build_tree() {
    local name="$1"; shift
    local options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    local dir="$repo/out/$name"
    mkdir -p "$repo/out"
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S "$repo" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${options[@]}" > "$dir.configure.log" 2>&1 \
            || { cat "$dir.configure.log"; return 1; }
    fi
    cmake --build "$dir" --parallel "$jobs" ${1:+--target "$@"}
}

# Starts a private X server with a window manager when there is no display.
ensure_display() {
    if [ -n "${DISPLAY:-}" ]; then
        return 0
    fi
    local n=91
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    [ -e "/tmp/.X11-unix/X$n" ] || { echo "Xvfb did not start on display :$n" >&2; return 1; }
    twm > /dev/null 2>&1 &
    twm_pid=$!
    trap 'kill ${twm_pid:-} ${xvfb_pid:-} 2>/dev/null || true' EXIT
}
