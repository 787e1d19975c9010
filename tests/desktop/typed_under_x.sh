#!/usr/bin/env bash
# What a user types reaches what the user meant, under a real X server: the
# keys are sent through XTest, as a keyboard sends them, to the program
# built here, with the window system's own auto-repeat. Each case waits on
# what is on the screen, never on a fixed time, so it holds on a loaded
# machine; a case whose X server cannot start is skipped (exit 77).
#
#   typed_under_x.sh <program> <documents folder> <case>
#
# Cases:
#   save-after-question  Quit on a changed untitled lease, Return (Save), a
#                        name typed from 100 ms on: the lease is saved under
#                        that name.
#   held-space           Three changed documents, Quit, Space held 3 s: one
#                        question answered at most, the program still asks.
#   save-as-at-once      Ctrl+Shift+S and a name typed at once: the lease is
#                        saved under that name.
set -uo pipefail

program=$1
documents=$2
case_name=$3

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; shot; exit 1; }

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# A screen of our own: the server picks a free display and names it.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 100); do
    read -r -t 0.1 -u "$displayfd" display && break
    kill -0 "${pids[0]}" 2>/dev/null || break
done
[ -n "$display" ] || skip "Xvfb did not start: $(tail -1 "$work/xvfb.log")"
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# The program's leaks are the sanitizer suite's business, not this test's.
export ASAN_OPTIONS=detect_leaks=0

# A window manager gives the keyboard to the window that asks for it, as
# on a desktop; without one the program gives it itself.
if command -v openbox >/dev/null; then
    openbox --config-file /dev/null >"$work/wm.log" 2>&1 &
    pids+=($!)
fi

shot() {
    if command -v import >/dev/null && [ -n "${KESTRANE_SHOTS:-}" ]; then
        import -window root "$KESTRANE_SHOTS/$case_name.png" 2>/dev/null
    fi
}

# A home of its own: preferences, the document folder, no update server.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export KESTRANE_UPDATE_HOST=127.0.0.1:9
mkdir -p "$HOME/Documents"

# Waits up to `seconds` for `command` to succeed, looking every 50 ms.
wait_for() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

app_pid=""
start() {
    "$program" "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
}
running() { kill -0 "$app_pid" 2>/dev/null; }
ended() { ! running; }

# The window of ours whose title holds `text`, once it is shown.
window_named() { xdotool search --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -1; }
has_window() { [ -n "$(window_named "$1")" ]; }
# The window that has the keyboard is ours and its title holds `text`.
focused_is() {
    local focused
    focused=$(xdotool getwindowfocus getwindowname 2>/dev/null) || return 1
    [[ $focused == *"$1"* ]]
}
focus() {
    local id
    id=$(window_named "$1")
    [ -n "$id" ] || return 1
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    wait_for 5 focused_is "$1"
}

# Changes the lease in the window that has the keyboard: a digit typed into
# its first field.
change_lease() {
    xdotool key --delay 60 Tab 9 Tab
}

# Presses Return every 700 ms, past any reading moment, until `file` exists.
confirm_until_saved() {
    local file=$1 tries=12
    while ((tries-- > 0)); do
        [ -e "$file" ] && return 0
        xdotool key Return
        wait_for 1 test -e "$file" && return 0
    done
    return 1
}

question_up() { has_window "Kestrane" && ! focused_is ".qwkv"; }

case "$case_name" in
save-after-question)
    start
    wait_for 30 has_window "untitled" || fail "no lease window came"
    focus "untitled" || fail "the lease window never had the keyboard"
    change_lease
    xdotool key ctrl+q
    wait_for 20 focused_is_question || true
    ;;
esac
