#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays two whole games with the built program under a real X server, from a folder on
# a small filesystem mounted for the test, so that the settings folder is that
# filesystem's "Numora KQ". The first game uses the keyboard alone (Tab, Shift+Tab,
# Space, digits, Enter, arrows); the second the mouse wherever it can. Each question is
# read from the game window as assistive technology reads it, and answered right or
# wrong in turn: every verdict and the final score must follow.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$lib/game.sh"
binary=$1

program_with_settings_folder "$(dirname "$binary")"
start_x
start_accessibility_bus

fail() {
    echo "$*" >&2
    exit 1
}

# What the game window says: its question in words ("7 fois 8"), progress and score.
game_names() { /usr/bin/python3 "$lib/window_names.py" "$GameTitle"; }

# Plays the twenty questions: right answers to the odd ones, wrong to the even ones.
# With "mouse", verdicts are dismissed by a click on their OK button.
play() {
    local k names question a op b right typed verdict title score=0
    for k in $(seq "$QuestionsPerGame"); do
        names=$(game_names)
        grep -qx "Question $k sur $QuestionsPerGame" <<<"$names" || fail "question $k: the game window says: $names"
        grep -qx "Tu as $(points "$score")" <<<"$names" || fail "question $k, score $score: $names"
        question=$(grep -E -m 1 -x "[0-9]+ ($operation_words) [0-9]+" <<<"$names") ||
            fail "question $k: no question on the game window: $names"
        right=$(right_answer "$question")
        typed=$right
        [ $((k % 2)) -eq 0 ] && typed=$((right + 1))
        verdict=$(answer "$typed")
        title=$(xdotool getwindowname "$verdict")
        if [ "$typed" = "$right" ]; then
            [ "$title" = "$RightTitle" ] || fail "$question = $typed was judged: $title"
            score=$((score + 1))
        else
            [ "$title" = "$WrongTitle" ] || fail "$question = $typed was judged: $title"
        fi
        if [ "$1" = mouse ]; then
            click_at "$verdict" $(at_verdict_ok "$title")
            wait_gone "$verdict_title"
        else
            dismiss "$verdict" "$verdict_title"
        fi
    done
    end=$(wait_window "$end_title")
    names=$(/usr/bin/python3 "$lib/window_names.py" "$EndTitle")
    grep -qx "Ton score final est de $score sur $QuestionsPerGame" <<<"$names" ||
        fail "the end window does not give the score of $score"
    if xdotool search --onlyvisible --name "$game_title" >/dev/null 2>&1; then
        fail "the game window is still on screen beside the end window"
    fi
}

expected=$(settings_file 1 6 7 8)
check_settings() {
    [ "$(stat -c %s "$settings")" -eq "$SettingsFileSize" ] || {
        echo "$1: the settings file is not $SettingsFileSize bytes" >&2
        exit 1
    }
    [ "$(cat "$settings")" = "$expected" ] || {
        echo "$1: the settings file holds another choice" >&2
        exit 1
    }
}

echo "first run, keyboard only: tick 6, 7, 8 and Son, play, stop"
"$program_dir/numora" &
app=$!
form1=$(wait_window "$settings_title")
tick_tables_678 "$form1"
# Son is the last stop of the tab order before the teacher's button.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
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
click_at "$form1" $(at_settings_ok)
play mouse
click_at "$end" $(at_end_row 2)
click_at "$end" $(at_end_ok)
wait_exit "$app"
check_settings "second run"
echo "two games played, settings kept"
