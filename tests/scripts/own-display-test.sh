#!/usr/bin/env bash
# The display a window test gets: a window manager has taken it before the test starts (a new
# window gets its frame), two tests at once get two displays, and the X server and the window
# manager have ended when the test has.
set -euo pipefail
launcher="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/with-own-display.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs as the launched test: the launcher is its parent, and the launcher's other children are the
# X server and the window manager.
probe='
    echo "$DISPLAY" > "$1/display"
    pgrep -P "$PPID" | grep -vx "$$" > "$1/pids"
    root="$(xwininfo -root | sed -n "s/.*Window id: \(0x[0-9a-f]*\).*/\1/p")"
    xmessage -timeout 10 probe 2> /dev/null &
    for _ in $(seq 200); do
        parent="$(xwininfo -tree -name xmessage 2> /dev/null |
            sed -n "s/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p")"
        if [ -n "$parent" ] && [ "$parent" != "$root" ]; then
            kill %1
            wait
            exit 0
        fi
        sleep 0.05
    done
    kill %1
    wait
    echo "on display $DISPLAY a new window got no frame: no window manager runs there"
    exit 1
'

mkdir "$work/a" "$work/b"
DISPLAY=:0 "$launcher" bash -c "$probe" probe "$work/a" &
first=$!
DISPLAY=:0 "$launcher" bash -c "$probe" probe "$work/b"
wait "$first"

if [ "$(cat "$work/a/display")" = "$(cat "$work/b/display")" ]; then
    echo "two tests at once shared display $(cat "$work/a/display")"
    exit 1
fi

for pid in $(cat "$work/a/pids" "$work/b/pids"); do
    if kill -0 "$pid" 2> /dev/null; then
        echo "process $pid ($(ps -o args= -p "$pid")) outlived its test"
        exit 1
    fi
done

[ "$(wc -l < "$work/a/pids")" -eq 2 ] || { echo "expected an X server and a window manager"; exit 1; }
echo "displays $(cat "$work/a/display") and $(cat "$work/b/display"): framed windows, nothing left behind"
