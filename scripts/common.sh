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

# Starts an X server and a window manager of this script's own when there is no display, and
# exports DISPLAY. Returns once the window manager has taken the screen; both are ended, and waited
# for, when the script exits (this sets the script's EXIT trap).
ensure_display() {
    if [ -n "${DISPLAY:-}" ]; then
        return 0
    fi
    display_dir="$(mktemp -d)"
    trap stop_display EXIT

    # The server picks a free display number itself and writes it once it accepts connections.
    : > "$display_dir/number"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3> "$display_dir/number" \
        > "$display_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local number=""
    for _ in $(seq 400); do
        if [ "$(wc -l < "$display_dir/number")" -ge 1 ]; then
            number="$(head -n 1 "$display_dir/number")"
            break
        fi
        kill -0 "$xvfb_pid" 2> /dev/null || break
        sleep 0.05
    done
    if [ -z "$number" ]; then
        echo "The X server Xvfb did not start:" >&2
        cat "$display_dir/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"

    LC_ALL=C twm -f "$repo/scripts/twmrc" > "$display_dir/twm.log" 2>&1 &
    twm_pid=$!
    for _ in $(seq 400); do
        if ! kill -0 "$twm_pid" 2> /dev/null; then
            echo "The window manager twm ended as it started on display $DISPLAY:" >&2
            cat "$display_dir/twm.log" "$display_dir/xvfb.log" >&2
            return 1
        fi
        window_manager_ready && return 0
        sleep 0.05
    done
    echo "The window manager twm did not take display $DISPLAY within 20 s." >&2
    return 1
}

# True once twm runs its event loop on DISPLAY: it makes its own windows on the root only after it
# took the screen, and the atoms that JUCE's windows need then exist.
window_manager_ready() {
    xlsatoms -name WM_PROTOCOLS > /dev/null 2>&1 &&
        xwininfo -root -children 2> /dev/null | grep -Eq '^ +[1-9][0-9]* child'
}

# Ends the X server and the window manager of ensure_display and waits until both are gone. twm
# acts on a signal only at its next X event, but ends at once when its server has gone.
stop_display() {
    local pid
    for pid in ${xvfb_pid:-} ${twm_pid:-}; do
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    xvfb_pid="" twm_pid=""
    if [ -n "${display_dir:-}" ]; then
        rm -rf "$display_dir"
    fi
    display_dir=""
}
