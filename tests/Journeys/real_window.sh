#!/usr/bin/env bash
# Usage: real_window.sh BUILD_DIR, on an X display of its own.
# Takes a new player to the first line twice: in the driver, and then in a real window with a real pointer. At each
# step the window must come to show the driver's picture.
set -euo pipefail

build=$1
patience=120 # seconds for each step
work=$(mktemp -d -t fablekit-window-XXXXXX)
trap 'kill $(jobs -p) ${server:-} 2>/dev/null || true; wait' EXIT

exec {announcement}< <(exec "$build/bin/fablekit-server" --content "$build/content" --data "$work/server")
server=$!
read -r -u "$announcement" _ _ url

# play PROGRAM PLAYER [OPTION...]
play() { exec "$build/bin/$1" --server "$url" --content "$url/content" --data "$work/$2" "${@:3}"; }

# drive PLAYER SIZE: leaves the pictures PLAYER-STEP.png, and the driver's answers in PLAYER.jsonl.
drive() {
    (play fablekit-drive "$1" --size "$2") >"$work/$1.jsonl" <<END
wait 10
shot $work/$1-consent.png
tap consent_toggle
wait 3
screen
shot $work/$1-agreed.png
tap consent_send
wait 30
shot $work/$1-line.png
screen
END
    tail -n 1 "$work/$1.jsonl" | grep -q "The last ferry" || fail "the driver did not reach the first line"
}

fail() {
    echo "Failed: $1. The pictures and logs are in $work" >&2
    exit 1
}

# await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + patience))
    until "${@:2}"; do
        kill -0 "$app" 2>/dev/null || fail "the app ended before $1"
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.3
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Fablekit$'); }

size_of() { identify -ping -format %wx%h "$1"; }

# No pixel may differ by more than rounding: what has faded in can end one level of 255 apart.
shows() {
    import -silent -window "$window" "$work/window.ppm" &&
        [ "$(size_of "$work/window.ppm")" = "$(size_of "$work/$1.png")" ] &&
        compare -metric AE -fuzz 1% "$work/window.ppm" "$work/$1.png" "$work/difference.ppm" 2>/dev/null
}

# click CONTROL: where the driver found it on the consent prompt.
click() {
    local place
    place=$(sed -n "s/.*\"name\":\"$1\"[^}]*\"x\":\([0-9]*\),\"y\":\([0-9]*\).*/\1 \2/p; T; q" "$work/phone.jsonl")
    xdotool mousemove --window "$window" $place click 1
}

drive phone 540x960
drive tablet 768x1024

QT_QPA_PLATFORM=xcb play fablekit real &
app=$!
await "the window" find_window
await "the consent prompt" shows phone-consent
click consent_toggle
await "the ticked box" shows phone-agreed
click consent_send
await "the first line" shows phone-line
xdotool windowsize "$window" 768 1024
await "the first line in a resized window" shows tablet-line

kill "$app" "$server"
wait
rm -rf "$work"
