#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Lire les questions à voix haute" in the desktop program, heard: the program speaks
# through speech-dispatcher, here the test's own, which writes down what each program
# asks it to say and plays it with espeak-ng to a sound server of the test's own, whose
# output is recorded. Each question must be sent in the core's words, the one the game
# window shows, and come out as sound while it is on screen; once a screen reader runs
# (AT-SPI's ScreenReaderEnabled, as Orca sets it), the program says nothing more.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lib=$here/../../scripts/lib
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$lib/game.sh"
source "$lib/sound.sh"
source "$lib/speech.sh"
binary=$1

fail() {
    echo "$*" >&2
    exit 1
}
home=$(mktemp -d)
on_exit rm -rf "$home"
export HOME=$home
start_recorded_speech "$home"

program_with_settings_folder "$(dirname "$binary")"
printf '0010%s' "$LineEnd" >"$program_dir/$SettingsFolderName/$OptionsFileName"
start_x
start_accessibility_bus
screen_reader() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled "<$1>" >/dev/null
}
# No screen reader at first: the accessibility bus is only the test's eyes.
screen_reader false

# What the program sent the speech server to say, in order.
sent() { grep -o 'DATA:|Combien font .*?' "$home/said.log" 2>/dev/null | cut -c7- || true; }
# Tenths of a second of speech (samples well above silence) recorded since the byte offset.
speech_since() {
    /usr/bin/python3 - "$home/heard.raw" "$1" <<'PY'
import array, sys
with open(sys.argv[1], "rb") as f:
    f.seek(int(sys.argv[2]))
    data = f.read()
samples = array.array("h", data[: len(data) & ~1])
print(sum(1 for s in samples if abs(s) > 1000) * 10 // 22050)
PY
}
# Waits, up to ten seconds, until the last 0.3 s recorded hold no speech.
wait_quiet() {
    local size quiet=13230
    for _ in $(seq 100); do
        size=$(stat -c %s "$home/heard.raw")
        [ "$size" -ge "$quiet" ] && [ "$(speech_since $((size - quiet)))" -eq 0 ] && return 0
        sleep 0.1
    done
}
# The question on the game window, as its answer field is named: "Combien font 7 fois 8 ?".
asked() {
    /usr/bin/python3 "$lib/window_names.py" "$GameTitle" | grep -o -m 1 -E "^Combien font [0-9]+ ($operation_words) [0-9]+ \?"
}

"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
tick_tables_678 "$form1"
# The speech of each question is counted from the moment before it comes on screen.
from=$(stat -c %s "$home/heard.raw")
xdotool key Return
game=$(wait_window "$game_title")
heard=()
for k in 1 2 3; do
    question=$(asked)
    for _ in $(seq 200); do
        [ "$(sent | wc -l)" -ge "$k" ] && break
        sleep 0.05
    done
    [ "$(sent | sed -n "${k}p")" = "$question" ] ||
        fail "question $k, '$question', was sent to the speech server as: $(sent | sed -n "${k}p")"
    for _ in $(seq 100); do
        tenths=$(speech_since "$from")
        [ "$tenths" -ge 5 ] && break
        sleep 0.1
    done
    [ "$tenths" -ge 5 ] || fail "'$question' was sent, but half a second of speech never came out"
    heard+=("$question ($tenths tenths of a second of speech)")
    wait_quiet
    from=$(stat -c %s "$home/heard.raw")
    verdict=$(answer "$(right_answer "$(sed -E 's/^Combien font (.*) \?$/\1/' <<<"$question")")")
    # Orca starts while the third verdict is up: the next questions are its to say.
    [ "$k" -lt 3 ] || screen_reader true
    dismiss "$verdict" "$verdict_title"
done
for _ in 4 5; do
    question=$(asked)
    verdict=$(answer "$(right_answer "$(sed -E 's/^Combien font (.*) \?$/\1/' <<<"$question")")")
    dismiss "$verdict" "$verdict_title"
done
sleep 1
[ "$(sent | wc -l)" -eq 3 ] || fail "with a screen reader running, the program still spoke: $(sent | tail -n +4)"
kill "$app"
wait_exit "$app" || fail "the program reading aloud did not end well on SIGTERM"
printf 'Measured: heard %s\n' "$(
    IFS='|'
    echo "${heard[*]}"
)"
