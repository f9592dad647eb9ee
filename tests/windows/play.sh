#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make windows` (scripts/windows.sh) first: Qt for Windows is built from Debian's source
# the first time on a machine. Then the real numora.exe, unpacked from the portable ZIP onto a wine drive of its own (N:,
# a private folder), played under wine with the keyboard on a real X server with a window
# manager, in a wine prefix of the test's own. Wine offers no accessibility bus: each
# question is read from the screen (tesseract), and the system sounds are counted as X
# bells (MessageBeep rings the X bell under wine). Then the MSI is installed silently,
# started, and uninstalled, with and without the shared settings folder.
# Usage: play.sh SOURCE_DIR BELLS_LISTENER
set -euo pipefail
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)
source "$lib/xsession.sh"
source "$lib/game.sh"
"$1/scripts/windows.sh"
out=$1/build-windows
bells_listener=$2
zip=$(ls "$out"/numora-*-windows.zip)
msi=$(ls "$out"/numora-*.msi)
fail() { echo "$*" >&2; exit 1; }

private_program_dir
drive=$program_dir/N
mkdir -p "$drive" "$program_dir/unzip"
(cd "$program_dir/unzip" && cmake -E tar xf "$zip")
mv "$program_dir"/unzip/numora-*-windows/* "$drive/"
mkdir "$drive/Numora KQ"
settings="$drive/Numora KQ/parametres.qdv"

# Wine keeps everything in the test's own prefix, C: included; no Linux menu entry is
# made for the MSI's.
wine_home=$(mktemp -d)
on_exit "rm -rf '$wine_home'"
export HOME=$wine_home WINEPREFIX=$wine_home/prefix WINEDEBUG=-all \
    WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
start_x 1280x1024
start_window_manager openbox
wineboot -i >/dev/null 2>&1 || cannot_prove "wine cannot start on this machine"
# The faces the windows ask for, which wine does not have, drawn in the Liberation faces
# that have their metrics, so that the screen reads the same on every run.
for face in "Microsoft Sans Serif:Liberation Sans" "MS Sans Serif:Liberation Sans" \
    "Times New Roman:Liberation Serif" "Courier New:Liberation Mono"; do
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%:*}" /d "${face#*:}" /f >/dev/null 2>&1
done
ln -s "$drive" "$WINEPREFIX/dosdevices/n:"
on_exit "wineserver -k 2>/dev/null"

"$bells_listener" >"$program_dir/bells" &
xsession_pids+=($!)
for _ in $(seq 100); do grep -q listening "$program_dir/bells" && break; sleep 0.05; done
bells() { grep -c '^bell$' "$program_dir/bells" || true; }
# Waits for the count of bells to reach the number, then checks that no more come.
expect_bells() {
    for _ in $(seq 40); do [ "$(bells)" -ge "$1" ] && break; sleep 0.05; done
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
    first=$(read_screen "$1" 360x130+60+140 50% '0123456789x+-=')
    second=$(read_screen "$1" 360x130+60+140 35% '0123456789x+-=')
    [ "$first" = "$second" ] && [[ "$first" =~ ^[0-9]+x[0-9]+=$ ]] ||
        fail "the question could not be read from the screen: $first $second"
    echo "$first"
}
start_program() {
    (cd "$drive" && wine 'N:\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title")
    focus "$form1"
}

echo "first run: too few tables without and with Son, then 6, 7, 8, a whole game, Arrêter"
start_program
# Too few tables: the refusal rings the bell only with Son ticked.
xdotool key Return
box=$(wait_window '^Numora$') || fail "no too-few-tables message"
dismiss "$box" '^Numora$'
expect_bells 0 "the too-few-tables message without Son"
focus "$form1"
# Son is the last stop of the tab order, just before table 2 of the multiplication.
xdotool key shift+Tab space Return
box=$(wait_window '^Numora$') || fail "no too-few-tables message"
expect_bells 1 "the too-few-tables message with Son"
dismiss "$box" '^Numora$'
focus "$form1"
xdotool key Tab Tab Tab Tab Tab space Tab space Tab space Return
score=0
for k in $(seq 20); do
    game=$(wait_window "$game_title")
    question=$(read_question "$game")
    a=${question%%x*} b=${question#*x} b=${b%=}
    typed=$((a * b))
    [ $((k % 2)) -eq 0 ] && typed=$((a * b + 1))
    verdict=$(answer "$typed")
    title=$(xdotool getwindowname "$verdict")
    if [ $((k % 2)) -eq 1 ]; then
        [ "$title" = "Numora - Juste" ] || fail "$question $typed was judged: $title"
        score=$((score + 1))
    else
        [ "$title" = "Numora - Faux" ] || fail "$question $typed was judged: $title"
    fi
    expect_bells $((1 + k)) "verdict $k"
    dismiss "$verdict" "$verdict_title"
done
end=$(wait_window '^Numora - Fin$')
final=$(read_screen "$end" 540x90+40+160 50%)
[[ "$final" == *"$score/20"* ]] || fail "the end window reads '$final', not a score of $score/20"
focus "$end"
xdotool key Down Down Return
wait "$app" || fail "the program ended with status $? on Arrêter"
expected=$(printf '1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\n'; for _ in $(seq 20); do printf '0\r\n'; done)
[ "$(stat -c %s "$settings")" -eq 87 ] || fail "the settings file is not 87 bytes"
[ "$(cat "$settings")" = "$expected" ] || fail "the settings file holds another choice"

echo "second run: the tables come back ticked; without Son, no bell"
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
echo "a whole game under wine: $score/20, 21 bells, the choice kept"

echo "the MSI, silently: installed, started, uninstalled; the shared folder only when asked"
c=$WINEPREFIX/drive_c
installed="$c/Program Files/Numora"
msi_windows=$(winepath -w "$msi")
for shared in 0 1; do
    wine msiexec /i "$msi_windows" /qn SHAREDSETTINGS=$shared || fail "msiexec /i ended with $?"
    [ -f "$installed/numora.exe" ] || fail "numora.exe is not in Program Files"
    [ -f "$installed/platforms/qwindows.dll" ] || fail "the platform plugin was not installed"
    find "$c" -path '*Start Menu/Programs/Numora.lnk' | grep -q . || fail "no Start-menu entry"
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
        grep -q 'DisplayName.*Numora' || fail "no uninstall entry"
    if [ "$shared" -eq 1 ]; then
        [ -d "$c/Numora KQ" ] || fail "SHAREDSETTINGS=1 did not make C:\\Numora KQ"
    else
        [ ! -e "$c/Numora KQ" ] || fail "C:\\Numora KQ was made without being asked for"
    fi
    (wine 'C:\Program Files\Numora\numora.exe' >/dev/null 2>&1) &
    app=$!
    form1=$(wait_window "$settings_title") || fail "the installed program did not start"
    focus "$form1"
    xdotool key space alt+F4
    wait "$app" || fail "the installed program ended with status $?"
    if [ "$shared" -eq 1 ]; then
        [ "$(sed -n 2p "$c/Numora KQ/parametres.qdv")" = $'1\r' ] ||
            fail "the installed program did not save into C:\\Numora KQ"
    fi
    wine msiexec /x "$msi_windows" /qn || fail "msiexec /x ended with $?"
    [ -z "$(find "$installed" -type f 2>/dev/null)" ] || fail "files are left in Program Files: $(find "$installed" -type f)"
    ! find "$c" -path '*Start Menu/Programs/Numora.lnk' | grep -q . || fail "the Start-menu entry is still there"
done
[ -f "$c/Numora KQ/parametres.qdv" ] || fail "uninstalling took the school's settings away"
echo "the MSI installs, runs and uninstalls silently"
