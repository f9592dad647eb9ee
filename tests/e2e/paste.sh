#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A middle click pastes the X selection: into the answer field only what the key filter
# lets through goes. Seen from outside: after a pasted "a+b" and a typed 7, Enter shows a
# verdict (the field held "7"); had the letters gone in, it would show the error box.
set -euo pipefail
binary=$1
lib=$(dirname "$0")/../../scripts/lib
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
source "$lib/game.sh"

program_copy "$(dirname "$binary")"
start_x

# Serves the PRIMARY selection with the text, as a pupil's selection elsewhere would.
select_text() {
    printf '%s' "$1" | xsel --primary --input
}

# Middle click on the answer field, a typed digit maybe, Enter: prints the title of
# the window that comes up.
paste_and_submit() {
    local game=$1 typed=$2 shown
    select_text "$3"
    focus "$game"
    click_at "$game" $(at_answer) 2
    [ -n "$typed" ] && xdotool type "$typed"
    xdotool key Return
    shown=$(wait_window '^Numora( - (Juste|Faux))?$')
    xdotool getwindowname "$shown"
    focus "$shown"
    xdotool key Return
    wait_gone '^Numora( - (Juste|Faux))?$'
}

"$program_dir/numora" 2>/dev/null &
xsession_pids+=($!)
form1=$(wait_window "$settings_title")
tick_tables_678 "$form1"
xdotool key Return
game=$(wait_window "$game_title")

# A number pastes: the check below can see a paste.
title=$(paste_and_submit "$game" "" "42")
[[ "$title" =~ $verdict_title ]] || {
    echo "a pasted 42 did not reach the field ($title)" >&2
    exit 1
}
title=$(paste_and_submit "$game" 7 "a+b")
[[ "$title" =~ $verdict_title ]] || {
    echo "pasted letters reached the field ($title)" >&2
    exit 1
}
echo "middle-click paste meets the key filter"
