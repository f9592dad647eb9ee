#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays two whole games with the built program under a real X server, from a folder on
# a small filesystem mounted for the test, so that the settings folder is that
# filesystem's "Numora KQ". The first game uses the keyboard alone (Tab, Shift+Tab,
# Space, digits, Enter, arrows); the second the mouse wherever it can.
set -euo pipefail
binary=$1
lib=$(dirname "$0")/../../scripts/lib
source "$lib/xsession.sh"
source "$lib/game.sh"

program_with_settings_folder "$(dirname "$binary")"

start_x

# Answers 7 twenty times and checks that exactly twenty verdicts came before the end
# window. With "mouse", verdicts are dismissed by a click on their OK button.
play() {
    local verdicts=0 game verdict title
    for _ in $(seq 20); do
        verdict=$(answer 7)
        verdicts=$((verdicts + 1))
        if [ "$1" = mouse ]; then
            title=$(xdotool getwindowname "$verdict")
            if [ "$title" = "Numora - Juste" ]; then click_at "$verdict" 365 172; else click_at "$verdict" 341 196; fi
            wait_gone "$verdict_title"
        else
            dismiss "$verdict" "$verdict_title"
        fi
    done
    [ "$verdicts" -eq 20 ]
    end=$(wait_window '^Numora - Fin$')
    if xdotool search --onlyvisible --name '^Numora - Jeu$' >/dev/null 2>&1; then
        echo "the game window is still on screen beside the end window" >&2
        return 1
    fi
}

expected=$(printf '1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\n'; for _ in $(seq 20); do printf '0\r\n'; done)
check_settings() {
    [ "$(stat -c %s "$settings")" -eq 87 ] || { echo "$1: the settings file is not 87 bytes" >&2; exit 1; }
    [ "$(cat "$settings")" = "$expected" ] || { echo "$1: the settings file holds another choice" >&2; exit 1; }
}

echo "first run, keyboard only: tick 6, 7, 8 and Son, play, stop"
"$program_dir/numora" &
app=$!
form1=$(wait_window "$settings_title")
tick_tables_678 "$form1"
# Son is the last stop of the tab order.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
xdotool key Return
play keyboard
focus "$end"
# The choices have the focus on "Recommencer avec les mêmes paramètres".
xdotool key Down Down Return
wait_exit "$app"
check_settings "first run"

echo "second run, with the mouse: the saved tables are ticked, so OK starts a game at once"
"$program_dir/numora" &
app=$!
form1=$(wait_window "$settings_title")
click_at "$form1" 429 324
play mouse
click_at "$end" 94 372
click_at "$end" 496 372
wait_exit "$app"
check_settings "second run"
echo "two games played, settings kept"
