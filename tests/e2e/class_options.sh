#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class's options in the desktop program, as a teacher and a pupil meet them under a
# real X server, read as assistive technology reads the windows: a class link on the
# command line ticks its tables and turns its options on; the settings window offers the
# sheet, the wrong verdict says the right answer and the end window lists the mistakes;
# the options are kept across a restart; the teacher's dialog turns them off, and the
# windows are as designed again; a
# link pasted with Ctrl+V turns one on, a text that is no link says so. The settings file
# keeps its 87 bytes of the choice throughout.
set -euo pipefail
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$lib/game.sh"
binary=$1

program_with_settings_folder "$(dirname "$binary")"
options_file="$program_dir/$SettingsFolderName/$OptionsFileName"
start_x
start_accessibility_bus
# A window manager, whose Alt+F4 closes the settings window as a pupil closes it.
home=$(mktemp -d)
on_exit rm -rf "$home"
export HOME=$home
start_window_manager openbox

fail() {
    echo "$*" >&2
    exit 1
}
names() { /usr/bin/python3 "$lib/window_names.py" "$1"; }
on_screen() { /usr/bin/python3 "$lib/window_names.py" --showing "$1"; }

# The link a teacher copies from the browser version: tables 6, 7 and 8, and options.
link() {
    local digits="" k
    for k in $(seq "$ToggleCount"); do
        case " 6 7 8 " in *" $k "*) digits+=1 ;; *) digits+=0 ;; esac
    done
    echo "https://numora.fr/classe/#choix=$digits${1:+&options=$1}"
}

check_settings() {
    [ "$(stat -c %s "$settings")" -eq "$SettingsFileSize" ] || fail "$1: the settings file is not $SettingsFileSize bytes"
    [ "$(cat "$settings")" = "$(settings_file 6 7 8)" ] || fail "$1: the settings file holds another choice"
}
check_options() {
    if [ "$2" = none ]; then
        [ ! -e "$options_file" ] || fail "$1: $OptionsFileName holds $(cat "$options_file"), not nothing"
    else
        [ "$(cat "$options_file")" = "$(printf '%s%s' "$2" "$LineEnd")" ] || fail "$1: $OptionsFileName holds '$(cat "$options_file" 2>&1)', not $2"
    fi
}

# Plays a game answering 0 to every question (each wrong, in the tables 6 to 8); prints
# what the first wrong verdict gave assistive technology, then the end window's names.
play_wrong() {
    local k verdict first=""
    focus "$form1"
    click_at "$form1" $(at_settings_ok)
    for k in $(seq "$QuestionsPerGame"); do
        verdict=$(answer 0)
        [ "$(xdotool getwindowname "$verdict")" = "$WrongTitle" ] || fail "0 was judged right in the tables 6 to 8"
        [ "$k" -eq 1 ] && first=$(names "$WrongTitle")
        dismiss "$verdict" "$verdict_title"
    done
    wait_window "$end_title" >/dev/null
    printf '%s\n--\n%s\n' "$first" "$(names "$EndTitle")"
}

stop() {
    end=$(wait_window "$end_title")
    click_at "$end" $(at_end_row 2)
    click_at "$end" $(at_end_ok)
    wait_exit "$app" || fail "the program did not end on Arrêter"
}

# Reading aloud, proven by tests/a11y/read_aloud.sh in the optimised build only, is left
# off: this test runs in the sanitizer build too.
echo "the class link on the command line: its tables and every option but reading aloud on"
"$program_dir/numora" "$(link 1101)" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
check_options "after the link" 11010
grep -qx "Imprimer la feuille" <<<"$(on_screen "$SettingsTitle")" ||
    fail "with the sheet on, the settings window offers no sheet: $(on_screen "$SettingsTitle")"
seen=$(play_wrong)
grep -qE -x 'Faux ! [0-9]+ fois [0-9]+ font [0-9]+' <<<"${seen%%--*}" ||
    fail "the wrong verdict says no right answer: ${seen%%--*}"
grep -qx "Tes $QuestionsPerGame erreurs, avec les bonnes réponses :" <<<"$seen" ||
    fail "the end window lists no mistakes: $seen"
listed=$(grep -cE -x '[0-9]+ fois [0-9]+ font [0-9]+' <<<"${seen#*--}") || true
[ "$listed" -eq "$QuestionsPerGame" ] || fail "the end window lists $listed mistakes, not $QuestionsPerGame"
stop
check_settings "after the link"
check_options "after the first game" 11010

echo "a restart keeps the options; the teacher's dialog turns them off"
"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
click_at "$form1" $(into Form1 Button1)
dialog=$(wait_window "^$ClassOptionsTitle\$")
dialog_names=$(names "$ClassOptionsTitle")
grep -qx "Montrer la bonne réponse" <<<"$dialog_names" || fail "the dialog lacks its options: $dialog_names"
for box in CheckBox1 CheckBox2 CheckBox4; do
    click_at "$dialog" $(into Form6 "$box" 6)
done
check_options "all three unticked" none
focus "$dialog"
xdotool key Return
wait_gone "^$ClassOptionsTitle\$"
! grep -qx "Imprimer la feuille" <<<"$(on_screen "$SettingsTitle")" ||
    fail "with the options off, the settings window still offers the sheet"
seen=$(play_wrong)
! grep -q ' font ' <<<"${seen%%--*}" || fail "with the options off, a right answer is still said: ${seen%%--*}"
! grep -q 'erreurs' <<<"$seen" || fail "with the options off, the end window still lists mistakes: $seen"
stop
check_settings "options off"

echo "a link pasted into the settings window, then a text that is none"
"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
printf '%s' "$(link 0100)" | xsel --clipboard --input
focus "$form1"
xdotool key ctrl+v
for _ in $(seq 100); do
    [ -e "$options_file" ] && break
    sleep 0.05
done
check_options "after the paste" 01000
printf 'Bonjour' | xsel --clipboard --input
focus "$form1"
xdotool key ctrl+v
box=$(wait_window "$message_title")
grep -qx "Ce lien n'est pas un lien de Numora pour la classe : rien n'a changé." <<<"$(names "$MessageTitle")" ||
    fail "a pasted text that is no link is not said so"
dismiss "$box" "$message_title"
check_options "after a text that is no link" 01000
focus "$form1"
xdotool key alt+F4
wait_exit "$app" || fail "the program did not end when its settings window was closed"
check_settings "after the paste"
echo "the class's options: a link given and pasted, the correction and the review heard, kept across a restart, turned off"
