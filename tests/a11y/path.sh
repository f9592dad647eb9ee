# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard path through a game that both screen reader tests take, Orca's on Linux
# (tests/a11y/screen_reader.sh) and UI Automation's on Windows (tests/windows/uia.sh),
# and what a screen reader is told along it. Names and descriptions are extended regular
# expressions. Source scripts/lib/game.sh first.

# The settings window opens with the focus on the first of these boxes; Tab, then Space,
# ticks each of the others.
path_boxes=(2 3 4 5)
box_name() { echo "Table de multiplication de $1"; }
# The answer field is named by the question in words, where the game stands (K, SCORE)
# and, at question 1, how to answer; it has no description.
answer_name() {
    local text="Combien font [0-9]+ ($operation_words) [0-9]+ \\? Question $1 sur $QuestionsPerGame\\. Tu as $(points "$2")\\."
    [ "$1" -eq 1 ] && text="$text Écris le résultat puis appuie sur Entrée\\."
    echo "$text"
}
# The answer to question path_wrong is wrong; at question path_empty, Enter is pressed
# first with nothing written, and a message says so. The others are right.
path_wrong=2
path_empty=3
empty_message="Tu n'as rien écrit"
# A verdict window is named "$RightTitle" or "$WrongTitle" and says "Juste !" or
# "Faux !"; its OK button has the focus.
ok_name=OK
final_name() { echo "Ton score final est de $1 sur $QuestionsPerGame"; }
# The end window's choices, Down from the first to the next; Enter on the last stops.
end_choices=("Recommencer avec les mêmes paramètres" "Recommencer en changeant les paramètres" "Arrêter")

# The settings window, focused, by ear: each box of the path named with its state; Tab,
# then Space, ticks the others; Enter starts the game. Source scripts/lib/orca.sh first.
tick_the_path_by_ear() {
    local table
    focus "$1"
    wait_said "^$(box_name "${path_boxes[0]}") case à cocher non cochée" >/dev/null
    for table in "${path_boxes[@]:1}"; do
        press key Tab
        wait_said "^$(box_name "$table") case à cocher non cochée" >/dev/null
        press key space
        wait_said '^cochée$' >/dev/null
    done
    press key Return
}
