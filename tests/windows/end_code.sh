# SPDX-License-Identifier: GPL-3.0-or-later
# The end's code for the teacher under wine, for play.sh: a computer room given the
# teacher's bilan and the class page's address by the MSI (OPTIONS=00001 and BILAN, kept
# under HKLM\Software\Numora); a game played; the pupil's name typed at the end, then the
# code, read by zbarimg from a screenshot of the window and opened by the browser version
# of this build in Chromium (the teacher's phone), whose bilan names the pupil with the
# score. An upgrade without BILAN keeps it; the uninstall takes it away. Source it after
# msi.sh.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/phone.sh"

# The class page's address the MSI gave the computer, empty when there is none.
computer_bilan() {
    wine reg query 'HKLM\Software\Numora' /v Bilan 2>/dev/null | tr -d '\r' |
        awk '$1 == "Bilan" { print $3 }'
}

# Types the pupil's name into the end window's field, as answer_with_mouse types an
# answer: keys that reach wine before it has made the window its active one are lost, so
# the field is read back from the screen before Enter, and the name typed again if it is
# not there.
names_typed_again=0
type_name() {
    local shown=
    for _ in 1 2 3; do
        focus "$end"
        click_at "$end" $(into Form3 Edit2)
        xdotool key ctrl+a BackSpace
        xdotool type --delay 20 "$1"
        for _ in $(seq 10); do
            shown=$(read_screen "$end" "$(crop Form3 Edit2 0)" 200% "$1")
            [ "$shown" = "$1" ] && return 0
            sleep 0.1
        done
        names_typed_again=$((names_typed_again + 1))
    done
    fail "the end window's name field reads '$shown', not $1"
}

computer_room_with_the_bilan() {
    local link bilan score=0 shot=$out/screenshots/windows-end-code.png
    start_phone "$source_dir/build-web"
    msiinfo export "$msi" Property | grep -q $'^SecureCustomProperties\t.*BILAN' ||
        fail "BILAN is not passed on a managed install"
    run_msiexec "the install with OPTIONS=00001 and BILAN" /i "$msi" SHAREDSETTINGS=1 \
        OPTIONS=00001 "BILAN=$page"
    [ "$(computer_bilan)" = "$page" ] || fail "BILAN=$page was kept as '$(computer_bilan)'"
    settings_file 6 7 8 >"$shared_settings"
    (wine 'C:\Program Files\Numora\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title") || fail "the installed program did not start"
    focus "$form1"
    wait_settled "$form1" || fail "the installed program's window did not settle"
    click_at "$form1" $(at_settings_ok)
    question=
    for k in $(seq "$QuestionsPerGame"); do
        game=$(wait_window "$game_title")
        question=$(read_question "$game" "$question")
        a=${question%%x*} b=${question#*x} b=${b%=}
        typed=$(right_answer "$a x $b")
        if [ $((k % 2)) -eq 0 ]; then typed=$((typed + 1)); else score=$((score + 1)); fi
        answer_with_mouse "$game" "$typed" "$k"
        click_at "$verdict" $(at_verdict_ok "$(xdotool getwindowname "$verdict")")
        wait_gone "$verdict_title" || fail "question $k: the verdict did not close"
    done
    end=$(wait_window "$end_title")
    # A name xdotool can type under wine: wine does not see the keys that xdotool maps for
    # the moment of a letter the keyboard lacks (é), and drops them.
    type_name Noa
    xdotool key Return
    mkdir -p "$(dirname "$shot")"
    link=$(end_code "$end" "$shot")
    bilan=$(phone_opens "$link")
    grep -qxP "Noa\tNoa 1 partie, score : $score sur 20\t1" <<<"$bilan" ||
        fail "the teacher's bilan does not name Noa with $score out of 20 from the Windows program: $bilan"
    click_at "$end" $(at_end_row 2 200)
    click_at "$end" $(at_end_ok)
    wait "$app" || fail "the installed program ended with status $? on Arrêter"
    ! grep -rq "Noa" "$c/$SettingsFolderName" || fail "the pupil's name was kept in C:\\$SettingsFolderName"

    run_msiexec "the upgrade to $next_version without BILAN" /i "$next_msi"
    [ "$(computer_bilan)" = "$page" ] || fail "the upgrade lost the class page's address: '$(computer_bilan)'"
    run_msiexec "the uninstall of $next_version" /x "$next_msi"
    [ -z "$(computer_bilan)" ] || fail "uninstalling left the class page's address"
    echo "under wine, the end's code names Noa with $score/$QuestionsPerGame in the browser version's bilan"
    echo "Measured: under wine, the pupil's name typed again because keys were lost: $names_typed_again"
}
