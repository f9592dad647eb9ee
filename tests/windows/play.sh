#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make windows` (scripts/windows.sh) first: Qt for Windows is built from Debian's source
# the first time on a machine. Then the real numora.exe, unpacked from the portable ZIP
# onto a wine drive of its own (N:, a private folder), played under wine on a real X
# server with a window manager, in a wine prefix of the test's own: the first game as a
# pupil plays it, with the mouse (boxes, "Tout cocher", OK, the verdicts' OK, the end
# window's rows) and the answers typed; the second with the keyboard alone. Wine offers
# no accessibility bus: each question is read from the screen (tesseract), and the system
# sounds are counted as X bells (MessageBeep rings the X bell under wine). Then the MSIs,
# silently: installed, started and uninstalled; a newer one replacing an older one with
# the school's choice kept; an older one refused; the shared folder made by the
# "partage" one without a property.
# Usage: play.sh SOURCE_DIR BELLS_LISTENER
set -euo pipefail
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
source "$lib/game.sh"
source "$lib/wine.sh"
"$1/scripts/windows.sh"
out=$1/build-windows
version=$(sed -n 's/^NUMORA_VERSION:[A-Z]*=//p' "$out/build/CMakeCache.txt")
# The same program as a later version, for the upgrade.
next_version=${version%.*}.$((${version##*.} + 1))
"$1/scripts/windows.sh" "$next_version" "$out/next" >/dev/null
bells_listener=$2
focus() { wine_focus "$1"; }
zip=$out/numora-$version-windows.zip
msi=$out/numora-$version.msi
shared_msi=$out/numora-$version-partage.msi
next_msi=$out/next/numora-$next_version.msi
# Says what went wrong and which windows were on the screen then.
fail() {
    echo "$*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "on the screen: $(xdotool search --onlyvisible --name . 2>/dev/null |
            while read -r w; do xdotool getwindowname "$w"; done | sort -u | paste -sd '|')" >&2
    fi
    exit 1
}

# One file: the ZIP holds the program and its licence, and the program needs nothing
# that Windows does not have.
[ "$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')" = "COPYING numora.exe " ] ||
    fail "the ZIP holds $(cmake -E tar tf "$zip" | tr '\n' ' ')"
# The version that Explorer shows in the program's details.
file_version() {
    wrestool -x --raw -t 16 "$1" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
        grep -a -A3 'FileVersion$' | grep -a -m1 -xE '[0-9]+(\.[0-9]+)+'
}
[ "$(file_version "$out/numora.exe")" = "$version" ] || fail "numora.exe does not carry version $version"
wrestool -l -t 14 "$out/numora.exe" | grep -q . || fail "numora.exe has no icon"

private_program_dir
drive=$program_dir/N
mkdir -p "$drive" "$program_dir/unzip"
(cd "$program_dir/unzip" && cmake -E tar xf "$zip")
mv "$program_dir"/unzip/* "$drive/"
mkdir "$drive/$SettingsFolderName"
settings="$drive/$SettingsFolderName/$SettingsFileName"

start_wine
ln -s "$drive" "$WINEPREFIX/dosdevices/n:"

"$bells_listener" >"$program_dir/bells" &
xsession_pids+=($!)
for _ in $(seq 100); do
    grep -q listening "$program_dir/bells" && break
    sleep 0.05
done
bells() { grep -c '^bell$' "$program_dir/bells" || true; }
# Waits for the count of bells to reach the number, then checks that no more come.
expect_bells() {
    for _ in $(seq 40); do
        [ "$(bells)" -ge "$1" ] && break
        sleep 0.05
    done
    sleep 0.3
    [ "$(bells)" -eq "$1" ] || fail "$2: $(bells) bells rung, $1 expected"
}

# Reads a part of a window (GEOMETRY, as import's -crop takes it) from the screen, at a
# SCALE, with tesseract; the characters may be limited to a set. import runs -silent: it
# would ring the bell itself.
read_screen() {
    local window=$1 geometry=$2 scale=$3 characters=${4:-} image=$program_dir/screen.png
    import -silent -window "$window" -crop "$geometry" +repage "$image"
    convert "$image" -colorspace gray -threshold 50% -resize "$scale" -bordercolor white \
        -border 20 "$image"
    tesseract "$image" - --psm 7 ${characters:+-c tessedit_char_whitelist="$characters"} \
        2>/dev/null | tr -d ' \n'
}
# The question on the game window: "7x8=" and the like. Two readings at two scales must
# agree.
read_question() {
    local first second
    first=$(read_screen "$1" "$question_area" 50% '0123456789x+-=')
    second=$(read_screen "$1" "$question_area" 35% '0123456789x+-=')
    [ "$first" = "$second" ] && [[ "$first" =~ ^[0-9]+x[0-9]+=$ ]] ||
        fail "the question could not be read from the screen: $first $second"
    echo "$first"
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
start_program() {
    (cd "$drive" && wine 'N:\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title")
    focus "$form1"
}

echo "first run, with the mouse: too few tables without and with Son, then 6, 7, 8, a whole game, Arrêter"
start_program
# Too few tables: the refusal rings the bell only with Son ticked.
click_at "$form1" $(at_settings_ok)
box=$(wait_window "$message_title") || fail "no too-few-tables message"
dismiss "$box" "$message_title"
expect_bells 0 "the too-few-tables message without Son"
click_at "$form1" $(at_son)
click_at "$form1" $(at_settings_ok)
box=$(wait_window "$message_title") || fail "no too-few-tables message"
expect_bells 1 "the too-few-tables message with Son"
dismiss "$box" "$message_title"
# Every multiplication table, then all but 6, 7 and 8 unticked one by one.
click_at "$form1" $(at_check_all 0)
for n in 2 3 4 5 9; do click_at "$form1" $(at_table 0 "$n"); done
click_at "$form1" $(at_settings_ok)
score=0
for k in $(seq "$QuestionsPerGame"); do
    game=$(wait_window "$game_title")
    question=$(read_question "$game")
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
end=$(wait_window "$end_title")
final=$(read_screen "$end" "$final_score_area" 50%)
[[ "$final" == *"$score/$QuestionsPerGame"* ]] || fail "the end window reads '$final', not a score of $score/$QuestionsPerGame"
# "Arrêter" chosen by a click on its row, past the end of its text.
click_at "$end" $(at_end_row 2 200)
click_at "$end" $(at_end_ok)
wait "$app" || fail "the program ended with status $? on Arrêter"
expected=$(settings_file 1 6 7 8)
[ "$(stat -c %s "$settings")" -eq "$SettingsFileSize" ] || fail "the settings file is not $SettingsFileSize bytes"
[ "$(cat "$settings")" = "$expected" ] || fail "the settings file holds another choice"

echo "second run, with the keyboard alone: the tables come back ticked; without Son, no bell"
start_program
# On table 2, Shift+Tab reaches Son: unticked; Enter starts a game with the saved tables.
xdotool key shift+Tab space Return
game=$(wait_window "$game_title") || fail "the saved tables did not come back"
verdict=$(answer 0)
dismiss "$verdict" "$verdict_title"
expect_bells 21 "a verdict without Son"
focus "$game"
xdotool key alt+F4
wait "$app" || fail "the program ended with status $? on Alt+F4"
[ "$(head -c 2 "$settings")" = $'0\r' ] || fail "Alt+F4 did not save Son unticked"
echo "a whole game under wine: $score/$QuestionsPerGame, 21 bells, the choice kept"
echo "Measured: under wine, answers typed again because keys were lost: $typed_again of $QuestionsPerGame"

echo "the MSIs, silently: installed, started, upgraded, a downgrade refused, uninstalled"
c=$WINEPREFIX/drive_c
installed="$c/Program Files/Numora"
windows_path() { winepath -w "$1"; }
uninstall_entries() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        grep -c 'DisplayName.*Numora' || true
}
# Runs msiexec silently (OPTION /i or /x) on a PACKAGE, with a verbose log; fails, saying
# WHAT and the log's errors, unless it succeeds. Wine's msiexec has been seen to fail an
# uninstall (exit code 2, "file not found") once in dozens of runs of this test, and not
# in 9 rounds of this part alone: a failed run is said, then tried once more, and the
# runs tried again are given with the measures.
msiexec_tried_again=0
# Usage: run_msiexec WHAT OPTION PACKAGE [PROPERTY=VALUE]...
run_msiexec() {
    local what=$1 option=$2 package=$3 log=$program_dir/msiexec.log status=0 try
    shift 3
    for try in 1 2; do
        rm -f "$log"
        wine msiexec "$option" "$(windows_path "$package")" /qn /l*v "$(windows_path "$log")" "$@" &&
            return 0 || status=$?
        echo "$what: msiexec ended with $status (try $try); its log says:" >&2
        if [ -s "$log" ]; then
            tr -d '\0\r' <"$log" | grep -a -i 'error\|return value 3' | tail -n 5 >&2 || true
        else
            echo "(no log written)" >&2
        fi
        msiexec_tried_again=$((msiexec_tried_again + 1))
    done
    fail "$what: msiexec ended with $status twice"
}
start_menu_entry() { find "$c" -path '*Start Menu/Programs/Numora.lnk' | grep -q .; }
check_installed() {
    [ -f "$installed/numora.exe" ] || fail "$1: numora.exe is not in Program Files"
    [ "$(file_version "$installed/numora.exe")" = "$2" ] || fail "$1: the installed program is not version $2"
    start_menu_entry || fail "$1: no Start-menu entry"
    [ "$(uninstall_entries)" -eq 1 ] || fail "$1: $(uninstall_entries) entries in the list of programs"
}
check_uninstalled() {
    [ -z "$(find "$installed" -type f 2>/dev/null)" ] || fail "$1: files are left in Program Files: $(find "$installed" -type f)"
    ! start_menu_entry || fail "$1: the Start-menu entry is still there"
    [ "$(uninstall_entries)" -eq 0 ] || fail "$1: Numora is still in the list of programs"
}
# Starts the installed program, ticks the first box (table 2 of the multiplication) and
# ends it with Alt+F4, which saves.
start_installed_and_tick() {
    (wine 'C:\Program Files\Numora\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title") || fail "the installed program did not start"
    click_at "$form1" $(at_table 0 2)
    focus "$form1"
    xdotool key alt+F4
    wait "$app" || fail "the installed program ended with status $?"
}

# A school's computer: installed with the shared folder, a choice saved, upgraded.
run_msiexec "the install with SHAREDSETTINGS=1" /i "$msi" SHAREDSETTINGS=1
check_installed "with SHAREDSETTINGS=1" "$version"
[ -d "$c/$SettingsFolderName" ] || fail "SHAREDSETTINGS=1 did not make C:\\$SettingsFolderName"
start_installed_and_tick
[ "$(sed -n 2p "$c/$SettingsFolderName/$SettingsFileName")" = $'1\r' ] ||
    fail "the installed program did not save into C:\\$SettingsFolderName"
choice=$(cat "$c/$SettingsFolderName/$SettingsFileName")

run_msiexec "the upgrade to $next_version" /i "$next_msi"
check_installed "upgraded to $next_version" "$next_version"
[ "$(cat "$c/$SettingsFolderName/$SettingsFileName")" = "$choice" ] || fail "the upgrade lost the school's choice"
if wine msiexec /i "$(windows_path "$msi")" /qn; then
    fail "$version was installed over $next_version"
fi
check_installed "after the refused downgrade" "$next_version"
run_msiexec "the uninstall of $next_version" /x "$next_msi"
check_uninstalled "$next_version uninstalled"
[ "$(cat "$c/$SettingsFolderName/$SettingsFileName")" = "$choice" ] || fail "uninstalling took the school's choice away"

# Without SHAREDSETTINGS, the folder is neither made nor touched.
rm -rf "$c/$SettingsFolderName"
run_msiexec "the install without SHAREDSETTINGS" /i "$msi"
check_installed "without SHAREDSETTINGS" "$version"
[ ! -e "$c/$SettingsFolderName" ] || fail "C:\\$SettingsFolderName was made without being asked for"
start_installed_and_tick
run_msiexec "the uninstall of $version" /x "$msi"
check_uninstalled "uninstalled"

# The MSI for a group policy, which passes no property: the shared folder all the same.
msiinfo export "$shared_msi" Property | grep -q $'^SecureCustomProperties\t.*SHAREDSETTINGS' ||
    fail "SHAREDSETTINGS is not passed on a managed install"
run_msiexec "the install of the partage MSI" /i "$shared_msi"
check_installed "the partage MSI" "$version"
[ -d "$c/$SettingsFolderName" ] || fail "the partage MSI did not make C:\\$SettingsFolderName"
# A later version, deployed with no property, keeps the shared folder, empty as it is.
run_msiexec "the upgrade of the partage MSI" /i "$next_msi"
check_installed "the partage MSI upgraded" "$next_version"
[ -d "$c/$SettingsFolderName" ] || fail "the upgrade took the shared folder away"
start_installed_and_tick
[ "$(sed -n 2p "$c/$SettingsFolderName/$SettingsFileName")" = $'1\r' ] ||
    fail "the program upgraded from the partage MSI did not save into C:\\$SettingsFolderName"
run_msiexec "the uninstall of the partage MSI, upgraded" /x "$next_msi"
check_uninstalled "the partage MSI, upgraded, uninstalled"
echo "the MSIs install, upgrade, refuse a downgrade, run and uninstall silently"
echo "Measured: msiexec runs tried again under wine: $msiexec_tried_again"
