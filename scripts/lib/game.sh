# SPDX-License-Identifier: GPL-3.0-or-later
# A scripted pupil for the end-to-end tests, the screenshots and the benchmarks, with
# real X events. Source it after xsession.sh.

# The settings window's title, the game window's, the verdicts'.
settings_title='^Bienvenue dans ce progrmme'
game_title='^Numora - Jeu$'
verdict_title='^Numora - (Juste|Faux)$'

# On a fresh settings window (the focus on table 2 of the multiplication), ticks the
# multiplication tables 6, 7 and 8 with the keyboard.
tick_tables_678() {
    focus "$1"
    xdotool key Tab Tab Tab Tab space Tab space Tab space
}

# Types the answer in the game window and presses Enter; prints the verdict window.
answer() {
    local game
    game=$(wait_window "$game_title")
    focus "$game"
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_window "$verdict_title"
}

# Dismisses a window with Enter and waits until it is gone.
dismiss() {
    focus "$1"
    xdotool key Return
    wait_gone "$2"
}
