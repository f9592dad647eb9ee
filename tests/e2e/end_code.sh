#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The end's code for the teacher, across the two front ends, under a real X server: the
# desktop program, given the teacher's bilan and the address of the class's page (the
# browser version of this build, served on the loopback), plays a game; the end asks the
# pupil's name, a name that is none gets the pupil's message, then "Léa" and Enter draw
# the code. The code, read by zbarimg from a screenshot of the window, opens in Chromium
# (the teacher's phone), whose bilan names Léa with the game's score. Assistive
# technology finds the field by its label and the code by its name; nothing of the name
# is left in the settings folder.
# usage: end_code.sh NUMORA BUILD_WEB_DIR OUT_DIR
set -euo pipefail
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$lib/game.sh"
source "$lib/screen_text.sh"
source "$lib/phone.sh"
binary=$1 web=$2 out=$3
mkdir -p "$out"

fail() {
    echo "$*" >&2
    exit 1
}
names() { /usr/bin/python3 "$lib/window_names.py" --showing "$1"; }

# The teacher's phone, which serves the class's page.
start_phone "$web"

program_with_settings_folder "$(dirname "$binary")"
settings_file 6 7 8 >"$settings"
printf '00001\r\n%s\r\n' "$page" >"$program_dir/$SettingsFolderName/$OptionsFileName"
start_x
start_accessibility_bus

"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
focus "$form1"
click_at "$form1" $(at_settings_ok)
# Right at the odd questions, wrong at the even ones: 10 out of 20.
score=0
for k in $(seq "$QuestionsPerGame"); do
    question=$(grep -E -m 1 -x "[0-9]+ ($operation_words) [0-9]+" <<<"$(names "$GameTitle")") ||
        fail "question $k: none on the game window"
    typed=$(right_answer "$question")
    if [ $((k % 2)) -eq 0 ]; then typed=$((typed + 1)); else score=$((score + 1)); fi
    verdict=$(answer "$typed")
    dismiss "$verdict" "$verdict_title"
done
end=$(wait_window "$end_title")
shown=$(names "$EndTitle")
grep -qx "Ton prénom ou ton numéro" <<<"$shown" || fail "the end window asks no name: $shown"

echo "a name that is none gets the pupil's message and no code"
focus "$end"
click_at "$end" $(into Form3 Edit2)
xdotool type --delay 20 '<b>'
xdotool key Return
box=$(wait_window "$message_title")
grep -qx "Écris ton prénom avec des lettres, ou ton numéro." <<<"$(names "$MessageTitle")" ||
    fail "a name that is none is not said so"
dismiss "$box" "$message_title"

echo "Léa and Enter: the code, read from the screen, opens the class's page on the phone"
focus "$end"
click_at "$end" $(into Form3 Edit2)
xdotool key ctrl+a BackSpace
# Pasted: xdotool types an "é", which this keyboard lacks, by mapping it onto a spare key
# for the moment, and a program still reading the old map (on a loaded machine) drops it.
printf 'Léa' | xsel --clipboard --input
xdotool key ctrl+v Return
link=$(end_code "$end" "$out/desktop-end-code.png")
grep -qx "Code QR de ta partie, pour ton enseignant" <<<"$(names "$EndTitle")" ||
    fail "assistive technology finds no code by its name: $(names "$EndTitle")"
bilan=$(phone_opens "$link")
grep -qxP "Léa\tLéa 1 partie, score : $score sur 20\t1" <<<"$bilan" ||
    fail "the teacher's bilan does not name Léa with $score out of 20: $bilan"

click_at "$end" $(at_end_row 2)
click_at "$end" $(at_end_ok)
wait_exit "$app" || fail "the program did not end on Arrêter"
! grep -rq "Léa" "$program_dir/$SettingsFolderName" || fail "the pupil's name was kept in the settings folder"
echo "the desktop's end code, read from the screen, names Léa with $score/20 in the browser version's bilan"
