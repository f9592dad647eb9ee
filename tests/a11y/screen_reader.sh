#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil who cannot see the screen plays a whole game with the keyboard alone, under the
# real screen reader (Orca, in French, under a window manager), and the test checks what
# Orca said: each box visited with its name and state, each question in words, every
# verdict, where the game stands at every question, the final score, the end window's
# choices with their place, and no punctuation read aloud. Everything it needs is its
# own: the session bus, the X server, the sound server that speech goes to.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$here/../../scripts/lib/game.sh"
source "$here/../../scripts/lib/orca.sh"
binary=$1

if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ! command -v orca >/dev/null; then
    cannot_prove "Orca is not installed"
fi

program_copy "$(dirname "$binary")"
home=$(mktemp -d)
on_exit rm -rf "$home"
start_screen_reader_session "$home"

# In the sanitizer build, Qt's AT-SPI bridge leaks the last key events at exit.
if [ -n "${LSAN_OPTIONS:-}" ]; then
    cat "$here/../lsan.supp" "$here/lsan-atspi.supp" >"$home/lsan.supp"
    export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$home/lsan.supp"
fi
"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
focus "$form1"
wait_said '^Table de multiplication de 2 case à cocher non cochée' >/dev/null
for table in 3 4 5; do
    xdotool key Tab
    wait_said "^Table de multiplication de $table case à cocher non cochée" >/dev/null
    xdotool key space
    wait_said '^cochée$' >/dev/null
done
xdotool key Return

# The right answer to the question Orca just said ("Combien font 7 fois 8 ?").
orca_right_answer() {
    right_answer "$(sed -E 's/^Combien font ([0-9]+) (fois|plus|moins) ([0-9]+) \?.*/\1 \2 \3/' <<<"$1")"
}

score=0
for k in $(seq 20); do
    question=$(wait_said '^Combien font [0-9]+ (fois|plus|moins) [0-9]+ \?')
    progress=$(wait_said "^Question $k sur 20\\. Tu as $(points $score)\\.")
    [ "$k" -eq 1 ] && excerpt=$(printf '%s\n%s' "$question" "$progress")
    if [ "$k" -eq 3 ]; then
        xdotool key Return
        wait_said "Tu n'as rien écrit" >/dev/null
        wait_said '^OK bouton' >/dev/null
        xdotool key Return
        wait_said "^Question 3 sur 20" >/dev/null
    fi
    if [ "$k" -eq 2 ]; then
        xdotool type "$(($(orca_right_answer "$question") + 1))"
        xdotool key Return
        wait_said '^Numora - Faux .*Faux !' >/dev/null
    else
        xdotool type "$(orca_right_answer "$question")"
        xdotool key Return
        verdict=$(wait_said '^Numora - Juste .*Juste !')
        score=$((score + 1))
        [ "$k" -eq 1 ] && excerpt=$(printf '%s\n%s' "$excerpt" "$verdict")
    fi
    # The verdict's OK button has the focus once Orca names it.
    wait_said '^OK bouton' >/dev/null
    xdotool key Return
done
final=$(wait_said "^Ton score final est de $score sur 20")
# The three choices, each once with its place; the group's caption only once.
wait_said '^Recommencer avec les mêmes paramètres' >/dev/null
wait_said '^1 sur 3' >/dev/null
xdotool key Down
wait_said '^Recommencer en changeant les paramètres' >/dev/null
wait_said '^2 sur 3' >/dev/null
xdotool key Down
wait_said '^Arrêter' >/dev/null
wait_said '^3 sur 3' >/dev/null
xdotool key Return
wait_exit "$app"
captions=$(said | grep -c 'Que veux-tu faire' || true)
[ "$captions" -eq 1 ] || { echo "the end window's caption was read $captions times" >&2; exit 1; }

if said | grep -n -E ' : |/|[0-9]x[0-9]|deux points|barre oblique|iks'; then
    echo "Orca read punctuation aloud in the lines above" >&2
    exit 1
fi
printf 'Measured: Orca transcript, question 1: %s\n' "$(tr '\n' '|' <<<"$excerpt")"
printf 'Measured: Orca transcript, end window: %s\n' "$final"
