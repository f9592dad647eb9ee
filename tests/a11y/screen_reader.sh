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
source "$here/path.sh"
binary=$1

if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ! command -v orca >/dev/null; then
    cannot_prove "Orca is not installed"
fi

program_copy "$(dirname "$binary")"
home=$(mktemp -d)
on_exit rm -rf "$home"
start_screen_reader_session "$home"

suppress_atspi_leaks "$home"
"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
tick_the_path_by_ear "$form1"

# The right answer to the question Orca just said ("Combien font 7 fois 8 ?").
orca_right_answer() {
    right_answer "$(sed -E "s/^Combien font ([0-9]+) ($operation_words) ([0-9]+) \?.*/\1 \2 \3/" <<<"$1")"
}

score=0
for k in $(seq "$QuestionsPerGame"); do
    question=$(wait_said "^$(answer_name "$k" "$score")")
    [ "$k" -eq 1 ] && excerpt=$question
    if [ "$k" -eq "$path_empty" ]; then
        press key Return
        wait_said "$empty_message" >/dev/null
        wait_said "^$ok_name bouton" >/dev/null
        press key Return
        wait_said "^$(answer_name "$k" "$score")" >/dev/null
    fi
    if [ "$k" -eq "$path_wrong" ]; then
        press type "$(($(orca_right_answer "$question") + 1))"
        press key Return
        wait_said "^$WrongTitle .*Faux !" >/dev/null
    else
        press type "$(orca_right_answer "$question")"
        press key Return
        verdict=$(wait_said "^$RightTitle .*Juste !")
        score=$((score + 1))
        [ "$k" -eq 1 ] && excerpt=$(printf '%s\n%s' "$excerpt" "$verdict")
    fi
    # The verdict's OK button has the focus once Orca names it.
    wait_said "^$ok_name bouton" >/dev/null
    press key Return
done
# Orca 48 says it after the window's title and role, Orca 43 alone.
final=$(wait_said "^($EndTitle cadre )?$(final_name "$score")")
# The three choices, each once with its place, and the group's caption once. Orca 48
# says the caption before each choice, and leaves out the place of the choice that has
# the focus as the window opens, as it leaves out the description of whatever takes the
# focus while it is handling Enter.
orca_major=$(orca --version | grep -o -E '[0-9]+' | head -n 1)
for i in "${!end_choices[@]}"; do
    [ "$i" -eq 0 ] || press key Down
    wait_said "^${end_choices[i]}" >/dev/null
    if [ "$i" -gt 0 ] || [ "$orca_major" -lt 48 ]; then
        wait_said "^$((i + 1)) sur ${#end_choices[@]}" >/dev/null
    fi
done
press key Return
wait_exit "$app"
captions=$(said | grep -c 'Que veux-tu faire' || true)
expected_captions=1
[ "$orca_major" -lt 48 ] || expected_captions=${#end_choices[@]}
[ "$captions" -eq "$expected_captions" ] || {
    echo "the end window's caption was read $captions times (Orca $orca_major)" >&2
    exit 1
}

if said | grep -n -E ' : |/|[0-9]x[0-9]|deux points|barre oblique|iks'; then
    echo "Orca read punctuation aloud in the lines above" >&2
    exit 1
fi
printf 'Measured: Orca transcript, question 1: %s\n' "$(tr '\n' '|' <<<"$excerpt")"
printf 'Measured: Orca transcript, end window: %s\n' "$final"
printf 'Measured: the longest wait for Orca to speak: %d ms\n' "$orca_longest_ms"
