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
#   save-as-at-once      Ctrl+Shift+S on an untitled lease and a name typed
#                        at once: the lease is saved under that name.
#   save-as-saved-at-once
#                        The same on a saved document, whose own file the
#                        dialog chose for it: the file typed is written and
#                        the open file is left as it was.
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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 200); do
    display=$(tr -dc 0-9 <"$work/display")
    [ -n "$display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.05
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
    openbox >"$work/wm.log" 2>&1 &
    pids+=($!)
fi

# With KESTRANE_SHOTS set, the screen is kept there as a picture.
shot() {
    if command -v import >/dev/null && [ -n "${KESTRANE_SHOTS:-}" ]; then
        import -window root "$KESTRANE_SHOTS/$case_name${1:+-$1}.png" 2>/dev/null
    fi
}

# A home of its own: preferences, the document folder, no update server.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export KESTRANE_UPDATE_HOST=127.0.0.1:9
mkdir -p "$HOME/Documents" "$work/docs"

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

# The title of the window that has the keyboard.
focused() { xdotool getwindowfocus getwindowname 2>/dev/null; }
focused_is() { [ "$(focused)" = "$1" ]; }
# A lease window shows its document's name, with "*" once changed; a
# question about it shows the name alone.
question_up() { [[ "$(focused)" == "$1" ]]; }
# Gives the keyboard to the lease window named `name`. Asked again each
# second: on a busy machine the window manager can let a request made while
# another window was still being mapped go by.
focus_lease() {
    local id tries=30
    while ((tries-- > 0)); do
        id=$(xdotool search --onlyvisible --name "^$1\*?\$" 2>/dev/null | head -1)
        if [ -n "$id" ]; then
            xdotool windowactivate "$id" 2>/dev/null
            wait_for 1 focused_is "$1" && return 0
        else
            sleep 1
        fi
    done
    return 1
}
lease_shown() { xdotool search --onlyvisible --name "^$1\*?\$" >/dev/null 2>&1; }
# The lease window named `name` has the keyboard and shows that it changed.
changed() { focused_is "$1*"; }

# Changes the lease in the window that has the keyboard: a digit typed
# into the field that has the cursor.
change_lease() {
    xdotool key 9
    wait_for 10 changed "$1"
}

# Presses Return every 700 ms, past any reading moment, until `file` exists.
confirm_until_saved() {
    local file=$1 tries=15
    while ((tries-- > 0)); do
        xdotool key Return
        wait_for 1 test -e "$file" && return 0
    done
    return 1
}

digest() { md5sum "$@" | cut -d' ' -f1; }

# Save As chosen with its keys in the lease window named `name`, and the
# name of `file` typed at once, before the dialog can be on screen; Return
# then, until `file` is written.
save_as_typed_at_once() {
    local name=$1 file=$2
    wait_for 60 lease_shown "$name" || fail "no $name window came"
    focus_lease "$name" || fail "$name never had the keyboard"
    xdotool key ctrl+shift+s
    xdotool type --delay 40 "$(basename "$file" .qwkv)"
    wait_for 30 focused_is "Save this document as" || fail "no Save As came"
    shot typed
    confirm_until_saved "$file" ||
        fail "not saved as typed: $(cd "$work" && find . -name "*.qwkv")"
}

case "$case_name" in
save-after-question)
    start
    wait_for 60 lease_shown untitled || fail "no lease window came"
    focus_lease untitled || fail "the lease window never had the keyboard"
    change_lease untitled || fail "the lease did not change"
    xdotool key ctrl+q
    wait_for 30 question_up untitled || fail "no quit question came"
    # Read, then answered: Save.
    sleep 0.6
    xdotool key Return
    sleep 0.1
    xdotool type --delay 70 quitrun1
    wait_for 30 focused_is "Save this document as" || fail "no Save As came"
    confirm_until_saved "$HOME/Documents/quitrun1.qwkv" ||
        fail "not saved as typed: $(ls "$HOME/Documents")"
    wait_for 60 ended || fail "the program did not quit"
    saved=$(ls "$HOME/Documents")
    [ "$saved" = quitrun1.qwkv ] || fail "saved as: $saved"
    ;;
held-space)
    for name in a b c; do
        cp "$documents/complete-lease.qwkv" "$work/docs/$name.qwkv"
    done
    start "$work"/docs/a.qwkv "$work"/docs/b.qwkv "$work"/docs/c.qwkv
    for name in a b c; do
        wait_for 60 lease_shown "$name.qwkv" || fail "$name.qwkv did not open"
    done
    for name in a b c; do
        focus_lease "$name.qwkv" || fail "$name.qwkv never had the keyboard"
        change_lease "$name.qwkv" || fail "$name.qwkv did not change"
    done
    xdotool key ctrl+q
    wait_for 30 question_up c.qwkv || fail "no quit question came"
    sleep 0.6
    xdotool keydown space
    sleep 3
    xdotool keyup space
    # Whatever the held key set going has finished: a question still asks.
    sleep 1
    running || fail "the program quit"
    written=0
    for name in a b c; do
        [ "$(digest "$work/docs/$name.qwkv")" = "$(digest "$documents/complete-lease.qwkv")" ] ||
            written=$((written + 1))
    done
    ((written <= 1)) || fail "$written documents saved by one held key"
    [[ "$(focused)" == ?.qwkv ]] || fail "no question left up: $(focused)"
    ;;
save-as-at-once)
    start
    save_as_typed_at_once untitled "$HOME/Documents/mdktdfwg.qwkv"
    ;;
save-as-saved-at-once)
    cp "$documents/complete-lease.qwkv" "$work/docs/a.qwkv"
    start "$work/docs/a.qwkv"
    save_as_typed_at_once a.qwkv "$work/docs/mdktdfwg.qwkv"
    [ "$(digest "$work/docs/a.qwkv")" = "$(digest "$documents/complete-lease.qwkv")" ] ||
        fail "the open file was written"
    ;;
*)
    echo "no such case: $case_name"
    exit 2
    ;;
esac
shot
echo "passed: $case_name"
