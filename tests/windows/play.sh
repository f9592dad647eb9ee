#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make windows` (scripts/windows.sh) first: Qt for Windows is built from Debian's source
# the first time on a machine. Then the real numora.exe, unpacked from the portable ZIP
# onto a wine drive of its own (N:, a private folder), played under wine on a real X
# server with a window manager, in a wine prefix of the test's own: the first game as a
# pupil plays it, with the mouse (boxes, "Tout cocher", OK, the verdicts' OK, the end
# window's rows) and the answers typed; the second with the keyboard alone. Each question
# is read from the screen and each system sound counted as a bell (screen.sh). Then the
# MSIs, silently (msi.sh): installed, started and uninstalled; a newer one replacing an
# older one with the school's choice kept; an older one refused; the shared folder made
# by the "partage" one without a property; a computer room given the class's options and
# the teacher's bilan, whose end code opens in the browser version (end_code.sh). The
# steps are played in order at the end.
# Usage: play.sh SOURCE_DIR BELLS_LISTENER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lib=$here/../../scripts/lib
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
source "$lib/game.sh"
source "$lib/wine.sh"
source "$here/screen.sh"
source_dir=$1
bells_listener=$2
out=$source_dir/build-windows
# The pupil's actions of game.sh give a window the focus as wine takes it (wine.sh).
focus() { wine_focus "$1"; }

# Says what went wrong and which windows were on the screen then.
fail() {
    echo "$*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "on the screen: $(xdotool search --onlyvisible --name . 2>/dev/null |
            while read -r w; do xdotool getwindowname "$w"; done | sort -u | paste -sd '|')" >&2
    fi
    exit 1
}
# The version that Explorer shows in the program's details.
file_version() {
    wrestool -x --raw -t 16 "$1" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
        grep -a -A3 'FileVersion$' | grep -a -m1 -xE '[0-9]+(\.[0-9]+)+'
}

# This version's ZIP and MSIs, and a later version's MSI for the upgrade.
build_the_windows_program() {
    "$source_dir/scripts/windows.sh"
    version=$(sed -n 's/^NUMORA_VERSION:[A-Z]*=//p' "$out/build/CMakeCache.txt")
    next_version=${version%.*}.$((${version##*.} + 1))
    "$source_dir/scripts/windows.sh" "$next_version" "$out/next" >/dev/null
    zip=$out/numora-$version-windows.zip
    msi=$out/numora-$version.msi
    shared_msi=$out/numora-$version-partage.msi
    next_msi=$out/next/numora-$next_version.msi
}

# One file: the ZIP holds the program and its licence, and the program needs nothing
# that Windows does not have; it carries its version and its icon.
check_the_zip() {
    [ "$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')" = "COPYING numora.exe " ] ||
        fail "the ZIP holds $(cmake -E tar tf "$zip" | tr '\n' ' ')"
    [ "$(file_version "$out/numora.exe")" = "$version" ] || fail "numora.exe does not carry version $version"
    wrestool -l -t 14 "$out/numora.exe" | grep -q . || fail "numora.exe has no icon"
}

# The ZIP unpacked onto drive N:, with the settings folder there; wine started.
unzip_onto_drive_n() {
    private_program_dir
    drive=$program_dir/N
    mkdir -p "$drive" "$program_dir/unzip"
    (cd "$program_dir/unzip" && cmake -E tar xf "$zip")
    mv "$program_dir"/unzip/* "$drive/"
    mkdir "$drive/$SettingsFolderName"
    settings="$drive/$SettingsFolderName/$SettingsFileName"
    start_wine
    ln -s "$drive" "$WINEPREFIX/dosdevices/n:"
    listen_for_bells "$bells_listener"
}

start_program() {
    (cd "$drive" && wine 'N:\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title")
    focus "$form1"
}

# Types the answer to question K as a pupil with a mouse does, and sets verdict to the
# window that comes up: a click in the field, the digits, a look at the field, Enter. Keys
# that reach wine before it has made the window its active one are lost; so the field is
# read back before Enter, and the answer typed again if it is not there.
# Usage: answer_with_mouse GAME_WINDOW ANSWER K
typed_again=0
answer_with_mouse() {
    local game=$1 typed=$2 k=$3 shown=
    for _ in 1 2 3; do
        focus "$game"
        click_at "$game" $(at_answer)
        xdotool key BackSpace BackSpace BackSpace
        xdotool type --delay 5 "$typed"
        for _ in $(seq 10); do
            shown=$(read_screen "$game" "$answer_field" 50% 0123456789)
            if [ "$shown" = "$typed" ]; then
                xdotool key Return
                verdict=$(wait_window "$verdict_title") || fail "question $k: no verdict after $typed and Enter"
                return 0
            fi
            sleep 0.1
        done
        typed_again=$((typed_again + 1))
    done
    fail "question $k: $typed typed three times, and the answer field reads '$shown'"
}

# OK with too few tables: the refusal rings the bell only with Son ticked.
too_few_tables_with_and_without_son() {
    click_at "$form1" $(at_settings_ok)
    box=$(wait_window "$message_title") || fail "no too-few-tables message"
    dismiss "$box" "$message_title"
    expect_bells 0 "the too-few-tables message without Son"
    click_at "$form1" $(at_son)
    click_at "$form1" $(at_settings_ok)
    box=$(wait_window "$message_title") || fail "no too-few-tables message"
    expect_bells 1 "the too-few-tables message with Son"
    dismiss "$box" "$message_title"
}

# "Tout cocher" on the multiplication, then all but 6, 7 and 8 unticked one by one; OK.
tick_tables_678_with_the_mouse() {
    click_at "$form1" $(at_check_all 0)
    for n in 2 3 4 5 9; do click_at "$form1" $(at_table 0 "$n"); done
    click_at "$form1" $(at_settings_ok)
}

# A whole game read from the screen: the odd questions answered right, the even ones
# wrong, each verdict with its bell and dismissed by a click on its OK.
play_a_game_with_the_mouse() {
    score=0
    for k in $(seq "$QuestionsPerGame"); do
        game=$(wait_window "$game_title")
        question=$(read_question "$game" "${question:-}")
        a=${question%%x*} b=${question#*x} b=${b%=}
        typed=$(right_answer "$a x $b")
        [ $((k % 2)) -eq 0 ] && typed=$((typed + 1))
        answer_with_mouse "$game" "$typed" "$k"
        title=$(xdotool getwindowname "$verdict")
        if [ $((k % 2)) -eq 1 ]; then
            [ "$title" = "$RightTitle" ] || fail "$question $typed was judged: $title"
            score=$((score + 1))
        else
            [ "$title" = "$WrongTitle" ] || fail "$question $typed was judged: $title"
        fi
        expect_bells $((1 + k)) "verdict $k"
        click_at "$verdict" $(at_verdict_ok "$title")
        wait_gone "$verdict_title" || fail "a click on the OK of '$title' did not close it"
    done
}

# The end window shows the score; "Arrêter", chosen by a click on its row past the end
# of its text, ends the program, which has saved Son and tables 6, 7 and 8.
stop_on_the_end_window() {
    end=$(wait_window "$end_title")
    final=$(read_screen "$end" "$final_score_area" 50%)
    [[ "$final" == *"$score/$QuestionsPerGame"* ]] ||
        fail "the end window reads '$final', not a score of $score/$QuestionsPerGame"
    click_at "$end" $(at_end_row 2 200)
    click_at "$end" $(at_end_ok)
    wait "$app" || fail "the program ended with status $? on Arrêter"
    [ "$(stat -c %s "$settings")" -eq "$SettingsFileSize" ] ||
        fail "the settings file is not $SettingsFileSize bytes"
    [ "$(cat "$settings")" = "$(settings_file 1 6 7 8)" ] || fail "the settings file holds another choice"
}

# On table 2, Shift+Tab twice reaches Son, past the teacher's button: unticked; Enter
# starts a game with the saved tables; a verdict rings no bell; Alt+F4 saves Son unticked.
replay_with_the_keyboard_without_son() {
    xdotool key shift+Tab shift+Tab space Return
    game=$(wait_window "$game_title") || fail "the saved tables did not come back"
    verdict=$(answer 0)
    dismiss "$verdict" "$verdict_title"
    expect_bells 21 "a verdict without Son"
    focus "$game"
    xdotool key alt+F4
    wait "$app" || fail "the program ended with status $? on Alt+F4"
    [ "$(head -c 2 "$settings")" = $'0\r' ] || fail "Alt+F4 did not save Son unticked"
}

# A school's computer: installed with the shared folder, a choice saved, upgraded with
# the choice kept, a downgrade refused, uninstalled with the choice kept.
school_computer_with_the_shared_folder() {
    run_msiexec "the install with SHAREDSETTINGS=1" /i "$msi" SHAREDSETTINGS=1
    check_installed "with SHAREDSETTINGS=1" "$version"
    [ -d "$c/$SettingsFolderName" ] || fail "SHAREDSETTINGS=1 did not make C:\\$SettingsFolderName"
    start_installed_and_tick
    saved_in_shared_folder || fail "the installed program did not save into C:\\$SettingsFolderName"
    local choice
    choice=$(cat "$shared_settings")

    run_msiexec "the upgrade to $next_version" /i "$next_msi"
    check_installed "upgraded to $next_version" "$next_version"
    [ "$(cat "$shared_settings")" = "$choice" ] || fail "the upgrade lost the school's choice"
    if wine msiexec /i "$(windows_path "$msi")" /qn; then
        fail "$version was installed over $next_version"
    fi
    check_installed "after the refused downgrade" "$next_version"
    run_msiexec "the uninstall of $next_version" /x "$next_msi"
    check_uninstalled "$next_version uninstalled"
    [ "$(cat "$shared_settings")" = "$choice" ] || fail "uninstalling took the school's choice away"
}

# Without SHAREDSETTINGS, the folder is neither made nor touched.
install_without_the_shared_folder() {
    rm -rf "$c/$SettingsFolderName"
    run_msiexec "the install without SHAREDSETTINGS" /i "$msi"
    check_installed "without SHAREDSETTINGS" "$version"
    [ ! -e "$c/$SettingsFolderName" ] || fail "C:\\$SettingsFolderName was made without being asked for"
    start_installed_and_tick
    run_msiexec "the uninstall of $version" /x "$msi"
    check_uninstalled "uninstalled"
}

# The MSI for a group policy, which passes no property: the shared folder all the same,
# and a later version, deployed with no property, keeps it, empty as it is.
group_policy_with_the_partage_msi() {
    msiinfo export "$shared_msi" Property | grep -q $'^SecureCustomProperties\t.*SHAREDSETTINGS' ||
        fail "SHAREDSETTINGS is not passed on a managed install"
    run_msiexec "the install of the partage MSI" /i "$shared_msi"
    check_installed "the partage MSI" "$version"
    [ -d "$c/$SettingsFolderName" ] || fail "the partage MSI did not make C:\\$SettingsFolderName"
    run_msiexec "the upgrade of the partage MSI" /i "$next_msi"
    check_installed "the partage MSI upgraded" "$next_version"
    [ -d "$c/$SettingsFolderName" ] || fail "the upgrade took the shared folder away"
    start_installed_and_tick
    saved_in_shared_folder ||
        fail "the program upgraded from the partage MSI did not save into C:\\$SettingsFolderName"
    run_msiexec "the uninstall of the partage MSI, upgraded" /x "$next_msi"
    check_uninstalled "the partage MSI, upgraded, uninstalled"
}

# A computer room given the class's options by the MSI: OPTIONS=1010 kept for the program,
# whose wrong verdict then shows the right answer; those options are fixed there: an
# options.txt left with none on does not turn them off, and the teacher's dialog shows them
# greyed, says so, and a click on a box changes nothing; an upgrade without OPTIONS keeps
# them; the uninstall takes them away. Without OPTIONS, nothing is written.
computer_room_with_options() {
    msiinfo export "$msi" Property | grep -q $'^SecureCustomProperties\t.*OPTIONS' ||
        fail "OPTIONS is not passed on a managed install"
    run_msiexec "the install with OPTIONS=1010" /i "$msi" SHAREDSETTINGS=1 OPTIONS=1010
    check_installed "with OPTIONS=1010" "$version"
    [ "$(computer_options)" = 1010 ] || fail "OPTIONS=1010 was kept as '$(computer_options)'"
    settings_file 6 7 8 >"$shared_settings"
    printf '00000\r\n' >"$c/$SettingsFolderName/$OptionsFileName"
    (wine 'C:\Program Files\Numora\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title") || fail "the installed program did not start"
    focus "$form1"
    wait_settled "$form1" || fail "the installed program's window did not settle"
    click_at "$form1" $(into Form1 Button1)
    dialog=$(wait_window "^$ClassOptionsTitle\$")
    note=$(read_screen "$dialog" "$(crop Form6 Label2 0)" 200%)
    [[ "$note" =~ fix.{1,2}espourcetordinateur ]] ||
        fail "the teacher's dialog of a computer with OPTIONS=1010 reads '$note', not that they are fixed"
    click_at "$dialog" $(into Form6 CheckBox1 6)
    focus "$dialog"
    xdotool key Escape
    wait_gone "^$ClassOptionsTitle\$"
    click_at "$form1" $(at_settings_ok)
    game=$(wait_window "$game_title")
    question=$(read_question "$game")
    a=${question%%x*} b=${question#*x} b=${b%=}
    right=$(right_answer "$a x $b")
    answer_with_mouse "$game" "$((right + 1))" 1
    [ "$(xdotool getwindowname "$verdict")" = "$WrongTitle" ] || fail "$question $((right + 1)) was judged right"
    # The correction, under the word and left of OK.
    shown=$(read_screen "$verdict" "$correction_area" 50% "$question_characters")
    [ "$shown" = "${question}$right" ] ||
        fail "with OPTIONS=1010 the wrong verdict reads '$shown', not ${question}$right"
    click_at "$verdict" $(at_verdict_ok "$WrongTitle")
    wait_gone "$verdict_title"
    focus "$game"
    xdotool key alt+F4
    wait "$app" || fail "the installed program ended with status $? on Alt+F4"
    [ "$(cat "$c/$SettingsFolderName/$OptionsFileName")" = $'00000\r' ] ||
        fail "the program wrote $OptionsFileName over the computer's fixed options"
    rm "$c/$SettingsFolderName/$OptionsFileName"

    run_msiexec "the upgrade to $next_version without OPTIONS" /i "$next_msi"
    [ "$(computer_options)" = 1010 ] || fail "the upgrade lost the computer's options: '$(computer_options)'"
    run_msiexec "the uninstall of $next_version" /x "$next_msi"
    [ -z "$(computer_options)" ] || fail "uninstalling left the computer's options"
    run_msiexec "the install without OPTIONS" /i "$msi"
    [ -z "$(computer_options)" ] || fail "an install without OPTIONS wrote '$(computer_options)'"
    run_msiexec "the uninstall of $version" /x "$msi"
}

build_the_windows_program
check_the_zip
unzip_onto_drive_n

echo "first run, with the mouse: too few tables without and with Son, then 6, 7, 8, a whole game, Arrêter"
start_program
too_few_tables_with_and_without_son
tick_tables_678_with_the_mouse
play_a_game_with_the_mouse
stop_on_the_end_window

echo "second run, with the keyboard alone: the tables come back ticked; without Son, no bell"
start_program
replay_with_the_keyboard_without_son
echo "a whole game under wine: $score/$QuestionsPerGame, 21 bells, the choice kept"
echo "Measured: under wine, answers typed again because keys were lost: $typed_again of $QuestionsPerGame"

echo "the MSIs, silently: installed, started, upgraded, a downgrade refused, uninstalled"
source "$here/msi.sh"
school_computer_with_the_shared_folder
install_without_the_shared_folder
group_policy_with_the_partage_msi
computer_room_with_options
source "$here/end_code.sh"
computer_room_with_the_bilan
echo "the MSIs install, upgrade, refuse a downgrade, run and uninstall silently; OPTIONS is kept"
echo "Measured: msiexec runs tried again under wine: $msiexec_tried_again"
