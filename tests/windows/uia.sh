#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows screen reader is told (Narrator, NVDA): numora.exe under wine 10, which
# answers UI Automation, read by a client of its own (uia.cpp) along the keyboard path
# that the Orca test takes (tests/a11y/path.sh). Every element that gets the focus comes
# in order, with its control type, name and description; the answer field is an Edit;
# the windows' trees name their texts. Run inside the Debian 13 system
# (tests/debian13/run.sh), with numora.exe in /numora. Wine implements no patterns
# (Toggle, Value, Invoke): a box's state and a typed value cannot be read here.
set -euo pipefail
cd /numora/source
source scripts/lib/xsession.sh
source scripts/lib/game.sh
source scripts/lib/wine.sh
source tests/a11y/path.sh
work=$(mktemp -d)
on_exit rm -rf "$work"
# A crash, the program's or the client's, is told as one, with wine's backtrace, apart
# from what the program answers.
fail() {
    wine_crashes numora.exe="$work/numora.out" "the UI Automation client"="$work/focus" >&2 || true
    echo "$*" >&2
    exit 1
}

x86_64-w64-mingw32-g++ -std=c++20 -O2 -municode -static -o "$work/uia.exe" tests/windows/uia.cpp \
    -luiautomationcore -lole32 -loleaut32 -luuid
start_wine
echo "Under $(wine --version)"

# Every focus change, as a screen reader is told of it, and the windows' trees when asked;
# the client stops when its input closes, which is when this script ends.
mkfifo "$work/hold"
wine "$work/uia.exe" focus <"$work/hold" >"$work/focus" 2>&1 &
exec 4>"$work/hold"
for _ in $(seq 300); do
    grep -q '^listening' "$work/focus" && break
    sleep 0.05
done
grep -q '^listening' "$work/focus" || fail "the UI Automation client did not start: $(cat "$work/focus")"

# The controls that got the focus, one a line (control type, name, description), each
# once however many times it was told; the windows themselves are left out, and so is an
# element gone before the client could read it (no type: a closing message box or its
# OK), of which a screen reader has nothing to say either.
focused() { { grep -P '^0\t(?!Window\t|\?\t)' "$work/focus" || true; } | cut -f 2- | uniq; }
seen=0
# Waits up to 15 seconds for a control after those seen to get the focus; prints its line.
upcoming_focus() {
    local line
    for _ in $(seq 300); do
        line=$(focused | sed -n "$((seen + 1))p")
        [ -n "$line" ] && break
        sleep 0.05
    done
    echo "$line"
}
# Fails unless the next control to get the focus has the control type, name and
# description given (patterns; no description if none); sets focus_name to its name.
next_focus() {
    local type=$1 name=$2 description=${3:-} line
    line=$(upcoming_focus)
    [ -n "$line" ] || fail "after $(focused | sed -n "${seen}p" | tr '\t' '|'), nothing got the focus; expected $type /$name/"
    seen=$((seen + 1))
    grep -qP "^\Q$type\E\t" <<<"$line" && grep -qE "^[^	]*	$name	$description\$" <<<"$line" ||
        fail "focus $seen went to $(tr '\t' '|' <<<"$line"); expected $type /$name/ /$description/;" \
            "the last focus events: $(tail -n 8 "$work/focus" | tr '\t\n' '| ')"
    focus_name=$(cut -f 2 <<<"$line")
}
# Passes over the next focus if it is the control type and name given, as next_focus
# would take it.
pass_over_focus() {
    [ "$(upcoming_focus | cut -f 1,2)" != "$1	$2" ] || seen=$((seen + 1))
}
# Under load, wine may take an activation of the game window, asked for the keys that
# opened a verdict, after the verdict has come: the focus goes back to the answer field a
# moment, then to the verdict's OK. Passes over that, before the next question, given the
# last question's name.
pass_over_late_activation() {
    pass_over_focus Edit "$1"
    pass_over_focus Button "$ok_name"
}
# Passes over every focus up to the next one of the control type and name given.
skip_to_focus() {
    local line
    for _ in $(seq 300); do
        line=$(focused | sed -n "$((seen + 1))p")
        if [ -z "$line" ]; then
            sleep 0.05
            continue
        fi
        seen=$((seen + 1))
        [ "$(cut -f 1,2 <<<"$line")" != "$1	$2" ] || return 0
    done
    fail "the focus never came to $1 $2; the last focus events: $(tail -n 8 "$work/focus" | tr '\t\n' '| ')"
}
# Every element of a window, one a line: depth, control type, name, description. The
# client that follows the focus walks it when asked through its input, and says when it
# is done, in about a second; the bound is for a client that hangs.
tree() {
    local asked walked=0
    asked=$(grep -c '^tree end$' "$work/focus" || true)
    echo "tree $1" >&4
    for _ in $(seq 600); do
        walked=$(grep -c '^tree end$' "$work/focus" || true)
        [ "$walked" -gt "$asked" ] && break
        sleep 0.05
    done
    [ "$walked" -gt "$asked" ] || fail "the tree of the window '$1' was not walked in 30 s"
    awk -v asked="$asked" '/^tree end$/ { walks++; next } walks == asked && /^tree\t/ { print substr($0, 6) }' "$work/focus"
}
# Presses keys in the window titled as given, once wine has made it its active one.
keys_in() {
    local window
    window=$(wait_window "$1")
    wine_focus "$window"
    xdotool "${@:2}"
}

wine /numora/numora.exe >"$work/numora.out" 2>&1 &
app=$!
form1=$(wait_window "$settings_title")
wine_focus "$form1"
next_focus CheckBox "$(box_name "${path_boxes[0]}")"
settings_tree=$(tree "$(xdotool getwindowname "$form1")")
boxes=$(grep -cP '^[0-9]+\tCheckBox\t' <<<"$settings_tree" || true)
[ "$boxes" -eq 25 ] || fail "the settings window has $boxes check boxes, not the 24 tables and Son: $settings_tree"
for table in "${path_boxes[@]:1}"; do
    keys_in "$settings_title" key Tab
    next_focus CheckBox "$(box_name "$table")"
    keys_in "$settings_title" key space
done
keys_in "$settings_title" key Return

score=0
for k in $(seq "$QuestionsPerGame"); do
    [ "$k" -eq 1 ] || pass_over_late_activation "$question"
    next_focus Edit "$(answer_name "$k" "$score")"
    question=$focus_name
    if [ "$k" -eq 1 ]; then
        excerpt=$(grep -P "^0\tEdit\t" "$work/focus" | head -n 1 | cut -f 2- | tr '\t' '|')
        tree "$GameTitle" | grep -qP "^1\tEdit\t\Q$question\E\t" ||
            fail "the game window's tree has no answer field named $question: $(tree "$GameTitle")"
    fi
    if [ "$k" -eq "$path_empty" ]; then
        keys_in "$game_title" key Return
        next_focus Button "$ok_name"
        tree "$MessageTitle" | grep -q "$empty_message" ||
            fail "the empty answer's message is not told: $(tree "$MessageTitle")"
        keys_in "$message_title" key Return
        next_focus Edit "$(answer_name "$k" "$score")"
    fi
    right=$(right_answer "$(sed -E "s/^Combien font ([0-9]+) ($operation_words) ([0-9]+) \?.*/\1 \2 \3/" <<<"$question")")
    verdict=Juste title=$RightTitle
    if [ "$k" -eq "$path_wrong" ]; then
        right=$((right + 1))
        verdict=Faux title=$WrongTitle
    else
        score=$((score + 1))
    fi
    keys_in "$game_title" type "$right"
    keys_in "$game_title" key Return
    next_focus Button "$ok_name"
    tree "$title" | grep -qP "^1\tText\t$verdict !\t" ||
        fail "the verdict window does not say $verdict !: $(tree "$title")"
    keys_in "^$title\$" key Return
done

# The last verdict closed, the focus goes back to the answer field for a moment before
# the end window shows.
pass_over_focus Edit "$question"
for i in "${!end_choices[@]}"; do
    [ "$i" -eq 0 ] || keys_in "$end_title" key Down
    next_focus RadioButton "${end_choices[i]}" "$((i + 1)) sur ${#end_choices[@]}"
done
end_tree=$(tree "$EndTitle")
grep -qP "^[0-9]+\tText\t$(final_name "$score")" <<<"$end_tree" ||
    fail "the end window does not tell the final score: $end_tree"
keys_in "$end_title" key Return
wait_exit "$app"

# A class link on the command line, with the right answer, the review and the teacher's
# bilan: the teacher's dialog and its options, the wrong verdict with the question and its
# answer, the end's list of mistakes, the field for the pupil's name and the code.
choice=$(printf '%s' "$(settings_file 6 7 8)" | tr -d '\r\n')
wine /numora/numora.exe "https://numora.fr/classe/#choix=$choice&options=11001" >/dev/null 2>&1 &
app=$!
form1=$(wait_window "$settings_title")
wine_focus "$form1"
pass_over_focus CheckBox "$(box_name "${path_boxes[0]}")"
grep -qP "^[0-9]+\tButton\tOptions pour la classe\t" <<<"$(tree "$(xdotool getwindowname "$form1")")" ||
    fail "the settings window has no button for the class's options"
click_at "$form1" $(into Form1 Button1)
dialog_tree=$(tree "$ClassOptionsTitle")
for caption in "Montrer la bonne réponse" "Revoir les erreurs" "Lire les questions à voix haute" "Feuille à imprimer" "Bilan pour l'enseignant"; do
    grep -qP "^[0-9]+\tCheckBox\t\Q$caption\E\t" <<<"$dialog_tree" ||
        fail "the teacher's dialog has no box '$caption': $dialog_tree"
done
keys_in "^$ClassOptionsTitle\$" key Escape
wait_gone "^$ClassOptionsTitle\$"
# The focus goes back to the button that opened the dialog, with the options on said.
skip_to_focus CheckBox "Montrer la bonne réponse"
skip_to_focus Button "Options pour la classe"
# OK takes the focus as it is clicked.
click_at "$form1" $(at_settings_ok)
skip_to_focus Button "$ok_name"
for k in $(seq "$QuestionsPerGame"); do
    [ "$k" -eq 1 ] || pass_over_late_activation "$question"
    next_focus Edit "$(answer_name "$k" $((k > 1 ? k - 2 : 0)))"
    question=$focus_name
    asked=$(sed -E "s/^Combien font ([0-9]+) ($operation_words) ([0-9]+) \?.*/\1 \2 \3/" <<<"$question")
    right=$(right_answer "$asked")
    if [ "$k" -eq 1 ]; then
        keys_in "$game_title" type "$((right + 1))"
        correction="$asked font $right"
    else
        keys_in "$game_title" type "$right"
    fi
    keys_in "$game_title" key Return
    next_focus Button "$ok_name"
    if [ "$k" -eq 1 ]; then
        wrong_tree=$(tree "$WrongTitle")
        grep -qP "^1\tText\tFaux ! \Q$correction\E\t" <<<"$wrong_tree" ||
            fail "the wrong verdict does not tell the right answer, $correction: $wrong_tree"
        title=$WrongTitle
    else
        title=$RightTitle
    fi
    keys_in "^$title\$" key Return
done
skip_to_focus RadioButton "${end_choices[0]}"
review_tree=$(tree "$EndTitle")
grep -qP "^[0-9]+\tList\tTon erreur, avec la bonne réponse :\t" <<<"$review_tree" ||
    fail "the end window has no list of mistakes: $review_tree"
grep -qP "^[0-9]+\tListItem\t\Q$correction\E\t" <<<"$review_tree" ||
    fail "the end window's list does not hold $correction: $review_tree; the focus: $(tail -n 30 "$work/focus" | tr '\t\n' '| ')"
grep -qP "^[0-9]+\tEdit\tTon prénom ou ton numéro\t" <<<"$review_tree" ||
    fail "the end window has no field named for the pupil's name: $review_tree"
end=$(wait_window "$end_title")
click_at "$end" $(into Form3 Edit2)
skip_to_focus Edit "Ton prénom ou ton numéro"
keys_in "$end_title" type Noa
keys_in "$end_title" key Return
skip_to_focus Image "Code QR de ta partie, pour ton enseignant"
code_tree=$(tree "$EndTitle")
grep -qP "^[0-9]+\tImage\tCode QR de ta partie, pour ton enseignant\t" <<<"$code_tree" ||
    fail "the end window's code is no image with a name: $code_tree"
click_at "$end" $(at_end_row 2)
click_at "$end" $(at_end_ok)
wait_exit "$app"
echo "Measured: UI Automation under wine 10, the class's wrong verdict: $(grep -P '^1\tText\tFaux ! [0-9]' <<<"$wrong_tree" | cut -f 3)"
echo "Measured: UI Automation under wine 10, the class's end window: $(grep -P '^[0-9]+\t(List|ListItem)\t' <<<"$review_tree" | cut -f 2,3 | tr '\t\n' ': ')"
echo "Measured: UI Automation under wine 10, the end's code: $(grep -P '^[0-9]+\t(Edit|Image)\t' <<<"$code_tree" | cut -f 2,3 | tr '\t\n' ': ')"
echo "Measured: UI Automation under wine 10, question 1: $excerpt"
echo "Measured: UI Automation under wine 10, end window: $(grep -P '^[0-9]+\tText\tTon score' <<<"$end_tree" | cut -f 3)"
