#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class's right answers, review and bilan, by ear: under Orca, in French, a pupil who
# cannot see answers the first two questions wrong and hears each wrong verdict with the
# right answer in words; at the end, the final score, then the mistakes reviewed; Tab
# reaches the list of mistakes, which Orca reads as a list, item by item, then the field
# for the pupil's name, heard by its label, and once a name is typed, the code for the
# teacher, heard by its name; the same tables again ask a missed question first. Every question heard is the one the game window
# shows, read from the screen: the windows' texts change while they are hidden (the next
# correction, the next game's first question), and the pupil must hear the new ones. The
# class's options are the teacher's, in the settings folder; the questions are not read
# aloud by the program, which leaves that to Orca.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$here/../../scripts/lib/game.sh"
source "$here/../../scripts/lib/orca.sh"
source "$here/path.sh"
source "$here/../../scripts/lib/screen_text.sh"
binary=$1
fail() {
    echo "$*" >&2
    exit 1
}

if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ! command -v orca >/dev/null; then
    cannot_prove "Orca is not installed"
fi

program_with_settings_folder "$(dirname "$binary")"
printf '11001%shttps://ecole.fr/numora/%s' "$LineEnd" "$LineEnd" >"$program_dir/$SettingsFolderName/$OptionsFileName"
home=$(mktemp -d)
on_exit rm -rf "$home"
start_screen_reader_session "$home"
suppress_atspi_leaks "$home"
"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
# The settings window says which options the class has with its teacher's button, last in
# the order of Tab: Shift+Tab from the first box reaches it, Tab goes back. (Orca 43 says
# them as the window appears too; Orca 48 says no window's description.)
focus "$form1"
wait_said "^$(box_name "${path_boxes[0]}") case à cocher non cochée" >/dev/null
press key shift+Tab
options_on="Options de la classe : Montrer la bonne réponse, Revoir les erreurs, Bilan pour l'enseignant."
# Orca 48 says the button's description in the button's utterance, Orca 43 after it.
options_line=$(wait_said "^Options pour la classe bouton")
[[ "$options_line" == *"$options_on"* ]] || options_line=$(wait_said "^${options_on//./\\.}")
press key Tab
tick_the_path_by_ear "$form1"

in_words() { sed -E "s/^Combien font ([0-9]+) ($operation_words) ([0-9]+) \?.*/\1 \2 \3/" <<<"$1"; }
# What the screen showed as Orca spoke: the snapshot FILE of the game window holds the
# question heard (in words).
check_shown() {
    local shown
    shown=$(question_in "$1" || true)
    [ "$shown" = "$(in_signs "$2")" ] ||
        fail "Orca said '$2' at a question of the game window that shows '$shown' ($1)"
}
# Questions 1 and 2 answered wrong, each verdict heard with its right answer; the others
# right. The pupil answers as soon as a question is heard: the window is only snapshot
# then, and read once the game is over.
corrections=()
missed=()
asked=()
game=$(wait_window "$game_title")
for k in $(seq "$QuestionsPerGame"); do
    question=$(wait_said "^$(answer_name "$k" $((k > 2 ? k - 3 : 0)))")
    snap "$game" "$program_dir/question$k.png"
    asked[k]=$(in_words "$question")
    right=$(right_answer "${asked[k]}")
    if [ "$k" -le 2 ]; then
        press type "$((right + 1))"
        press key Return
        corrections+=("${asked[k]} font $right")
        missed+=("${asked[k]}")
        verdict=$(wait_said "^$WrongTitle .*Faux !")
        snap "$(wait_window "^$WrongTitle\$")" "$program_dir/correction$k.png"
        grep -q "Faux ! ${asked[k]} font $right" <<<"$verdict" ||
            fail "the wrong verdict says '$verdict', not the right answer '${asked[k]} font $right'"
        [ "$k" -eq 1 ] && heard_verdict=$verdict
    else
        press type "$right"
        press key Return
        wait_said "^$RightTitle .*Juste !" >/dev/null
    fi
    wait_said "^$ok_name bouton" >/dev/null
    press key Return
done
for k in $(seq "$QuestionsPerGame"); do
    check_shown "$program_dir/question$k.png" "${asked[k]}"
done
for k in 1 2; do
    shown=$(correction_in "$program_dir/correction$k.png")
    [ "$shown" = "$(in_signs "${asked[k]}")$(right_answer "${asked[k]}")" ] ||
        fail "the wrong verdict heard corrects ${asked[k]}, while its window shows '$shown'"
done
score=$((QuestionsPerGame - 2))
review="Tes 2 erreurs, avec les bonnes réponses : ${corrections[0]} ${corrections[1]}"
final=$(wait_said "$(final_name "$score")")
grep -q "$review" <<<"$final" || wait_said "$review" >/dev/null
# Past OK, the list, named by its heading, with its items: Down and Up go through them.
press key Tab
wait_said "^$ok_name bouton" >/dev/null
press key Tab
# Orca 48 says the list's kind in the heading's utterance, Orca 43 after it.
listed=$(wait_said "^Tes 2 erreurs, avec les bonnes réponses :")
[[ "$listed" == *"Liste à 2 éléments"* ]] || listed=$(wait_said "^Liste à 2 éléments")
press key Down
item2=$(wait_said "^${corrections[1]}")
press key Up
item1=$(wait_said "^${corrections[0]}")
# Then the name, and the code once the name is given; back to the list.
press key Tab
name_field=$(wait_said "^Ton prénom ou ton numéro")
press type Noa
press key Return
code=$(wait_said "^Code QR de ta partie, pour ton enseignant")
[[ "$code" == *image* ]] || fail "Orca does not say the code is an image: $code"
press key shift+Tab
wait_said "^Montrer mon code bouton" >/dev/null
press key shift+Tab
wait_said "^Ton prénom ou ton numéro" >/dev/null
press key shift+Tab
wait_said "^Tes 2 erreurs, avec les bonnes réponses :" >/dev/null
# Back to the choices, the first ticked: the same tables, a missed question first. The
# game window was hidden while it took its new question.
press key shift+Tab
wait_said "^$ok_name bouton" >/dev/null
press key shift+Tab
wait_said "^${end_choices[0]}" >/dev/null
press key Return
replayed=$(in_words "$(wait_said "^$(answer_name 1 0)")")
snap "$game" "$program_dir/replayed.png"
check_shown "$program_dir/replayed.png" "$replayed"
[ "$replayed" = "${missed[0]}" ] || [ "$replayed" = "${missed[1]}" ] ||
    fail "the same tables again asked $replayed first, not a missed question (${missed[*]})"
press key alt+F4
wait_exit "$app"
printf 'Measured: Orca, the settings window: %s\n' "$options_line"
printf 'Measured: Orca, the wrong verdict: %s\n' "$heard_verdict"
printf 'Measured: Orca, the end window: %s | %s | %s | %s\n' "$final" "$listed" "$item2" "$item1"
printf 'Measured: Orca, the end for the teacher: %s | %s\n' "$name_field" "$code"
printf 'Measured: Orca, the same tables again: %s, as the game window shows it\n' "$replayed"
