#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a scripted game under Xvfb with real X events and saves a PNG of every window
# and message box into the folder given (build/screenshots by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${NUMORA:-$root/build/ui/numora}
out=${1:-$root/build/screenshots}
source "$root/scripts/lib/xsession.sh"
with_private_mounts "$0" "$@"
source "$root/scripts/lib/game.sh"
mkdir -p "$out"

# Large enough for the windows at twice the scale, too.
start_x 2560x1600
program_copy "$(dirname "$binary")"

shot() {
    sleep 0.3
    import -window "$1" "$out/$2.png"
    echo "$out/$2.png"
}

# Ticks two tables and presses OK: the too-few-tables message.
"$program_dir/numora" &
form1=$(wait_window "$settings_title")
focus "$form1"
xdotool key Tab Tab Tab Tab Tab space Tab space
click_at "$form1" $(at_son)
shot "$form1" settings-window
xdotool key Return
box=$(wait_window "$message_title")
shot "$box" message-too-few-tables
dismiss "$box" "$message_title"

# All subtraction tables: answering 0 is right now and then, wrong most of the time.
focus "$form1"
click_at "$form1" $(at_check_all 2)
click_at "$form1" $(at_settings_ok)
game=$(wait_window "$game_title")
focus "$game"
shot "$game" game-window-question
xdotool key Return
box=$(wait_window "$message_title")
shot "$box" message-empty-answer
dismiss "$box" "$message_title"
focus "$game"
xdotool type "7-"
xdotool key Return
box=$(wait_window "$message_title")
shot "$box" message-not-a-whole-number
dismiss "$box" "$message_title"
focus "$game"
xdotool key BackSpace BackSpace

need_right=1
need_wrong=1
while [ $need_right -eq 1 ] || [ $need_wrong -eq 1 ]; do
    for _ in $(seq "$QuestionsPerGame"); do
        verdict=$(answer 0)
        title=$(xdotool getwindowname "$verdict")
        if [ "$title" = "$RightTitle" ] && [ $need_right -eq 1 ]; then
            shot "$verdict" right-window
            need_right=0
        elif [ "$title" = "$WrongTitle" ] && [ $need_wrong -eq 1 ]; then
            shot "$verdict" wrong-window
            need_wrong=0
        fi
        dismiss "$verdict" "$verdict_title"
    done
    end=$(wait_window "$end_title")
    focus "$end"
    if [ $need_right -eq 1 ] || [ $need_wrong -eq 1 ]; then
        xdotool key Return
    fi
done
shot "$end" end-window
xdotool key Down Down Return

# At twice the scale, as on a high-density screen: pictures and text must stay sharp.
QT_SCALE_FACTOR=2 "$program_dir/numora" &
xsession_pids+=($!)
form1=$(wait_window "$settings_title")
tick_tables_678 "$form1"
shot "$form1" scale2-settings-window
xdotool key Return
game=$(wait_window "$game_title")
focus "$game"
xdotool type "0"
shot "$game" scale2-game-window
xdotool key Return
verdict=$(wait_window "$verdict_title")
shot "$verdict" scale2-verdict-window
kill "${xsession_pids[-1]}" 2>/dev/null || true

# The class's options, every one on, as a teacher left them in the settings folder: the
# settings window with the pupil's sheet, the teacher's dialog with the class page's
# address, the wrong verdict with its correction, the end window's list of mistakes with
# the pupil's name asked, then the code for the teacher.
mkdir -p "$program_dir/$SettingsFolderName"
printf '11111%shttps://ecole.fr/numora/%s' "$LineEnd" "$LineEnd" >"$program_dir/$SettingsFolderName/$OptionsFileName"
"$program_dir/numora" &
xsession_pids+=($!)
form1=$(wait_window "$settings_title")
tick_tables_678 "$form1"
shot "$form1" class-settings-window
click_at "$form1" $(into Form1 Button1)
dialog=$(wait_window "^$ClassOptionsTitle\$")
shot "$dialog" class-options-dialog
xdotool key Escape
focus "$form1"
xdotool key Return
game=$(wait_window "$game_title")
for k in $(seq "$QuestionsPerGame"); do
    focus "$game"
    verdict=$(answer 0)
    if [ "$k" -eq 1 ]; then shot "$verdict" class-wrong-window; fi
    dismiss "$verdict" "$verdict_title"
done
end=$(wait_window "$end_title")
shot "$end" class-end-window
focus "$end"
click_at "$end" $(into Form3 Edit2)
printf 'Léa' | xsel --clipboard --input
xdotool key ctrl+v Return
shot "$end" class-end-window-code
