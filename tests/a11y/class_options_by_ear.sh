#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class's right answers and review, by ear: under Orca, in French, a pupil who
# cannot see answers the first two questions wrong and hears each wrong verdict with the
# right answer in words; at the end, the final score, then the mistakes reviewed; Tab
# reaches the list of mistakes, which Orca reads as a list, item by item. The class's options
# are the teacher's, in the settings folder; the questions are not read aloud by the
# program, which leaves that to Orca.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/xsession.sh"
with_private_mounts "$0" "$@"
with_session_bus "$0" "$@"
source "$here/../../scripts/lib/game.sh"
source "$here/../../scripts/lib/orca.sh"
source "$here/path.sh"
binary=$1
fail() {
    echo "$*" >&2
    exit 1
}

if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || ! command -v orca >/dev/null; then
    cannot_prove "Orca is not installed"
fi

program_with_settings_folder "$(dirname "$binary")"
printf '1100%s' "$LineEnd" >"$program_dir/$SettingsFolderName/$OptionsFileName"
home=$(mktemp -d)
on_exit rm -rf "$home"
start_screen_reader_session "$home"
suppress_atspi_leaks "$home"
"$program_dir/numora" 2>/dev/null &
app=$!
form1=$(wait_window "$settings_title")
tick_the_path_by_ear "$form1"

in_words() { sed -E "s/^Combien font ([0-9]+) ($operation_words) ([0-9]+) \?.*/\1 \2 \3/" <<<"$1"; }
# Questions 1 and 2 answered wrong, each verdict heard with its right answer; the others
# right.
corrections=()
for k in $(seq "$QuestionsPerGame"); do
    question=$(wait_said "^$(answer_name "$k" $((k > 2 ? k - 3 : 0)))")
    asked=$(in_words "$question")
    right=$(right_answer "$asked")
    if [ "$k" -le 2 ]; then
        press type "$((right + 1))"
        press key Return
        corrections+=("$asked font $right")
        verdict=$(wait_said "^$WrongTitle .*Faux !")
        grep -q "Faux ! $asked font $right" <<<"$verdict" ||
            fail "the wrong verdict says '$verdict', not the right answer '$asked font $right'"
        [ "$k" -eq 1 ] && heard_verdict=$verdict
    else
        press type "$right"
        press key Return
        wait_said "^$RightTitle .*Juste !" >/dev/null
    fi
    wait_said "^$ok_name bouton" >/dev/null
    press key Return
done
score=$((QuestionsPerGame - 2))
review="Tes 2 erreurs, avec les bonnes réponses : ${corrections[0]} ${corrections[1]}"
final=$(wait_said "$(final_name "$score")")
grep -q "$review" <<<"$final" || wait_said "$review" >/dev/null
# Past OK, the list, named by its heading, with its items: Down and Up go through them.
press key Tab
wait_said "^$ok_name bouton" >/dev/null
press key Tab
wait_said "^Tes 2 erreurs, avec les bonnes réponses :" >/dev/null
listed=$(wait_said "^Liste à 2 éléments")
press key Down
item2=$(wait_said "^${corrections[1]}")
press key Up
item1=$(wait_said "^${corrections[0]}")
press key alt+F4
wait_exit "$app"
printf 'Measured: Orca, the wrong verdict: %s\n' "$heard_verdict"
printf 'Measured: Orca, the end window: %s | %s | %s | %s\n' "$final" "$listed" "$item2" "$item1"
