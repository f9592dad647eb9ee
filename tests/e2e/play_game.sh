#!/usr/bin/env bash
# Plays two whole games with the built program under a real X server, with real key and
# mouse events, from a folder on a small filesystem mounted for the test: the settings
# folder is then that filesystem's "Numora KQ".
set -euo pipefail
binary=$1
here=$(dirname "$0")
source "$here/xsession.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: mounting the test filesystem needs root"
    exit 77
fi

work=$(mktemp -d)
on_exit "rm -rf '$work'"
mkdir "$work/cle"
mount -t tmpfs -o size=64m tmpfs "$work/cle"
on_exit "umount -l '$work/cle'"
cp "$binary" "$(dirname "$binary")/numora-sounds.so" "$work/cle/"
mkdir "$work/cle/Numora KQ"
settings="$work/cle/Numora KQ/parametres.qdv"

start_x

# Twenty answers of 7; counts the verdict windows, then stops from the end window.
play_and_stop() {
    local verdicts=0 game verdict
    for _ in $(seq 20); do
        game=$(wait_window '^Numora - Jeu$')
        focus "$game"
        xdotool type --delay 5 "7"
        xdotool key Return
        verdict=$(wait_window '^Numora - (Juste|Faux)$')
        verdicts=$((verdicts + 1))
        focus "$verdict"
        xdotool key Return
        wait_gone '^Numora - (Juste|Faux)$'
    done
    [ "$verdicts" -eq 20 ]
    end=$(wait_window '^Numora - Fin$')
    if xdotool search --onlyvisible --name '^Numora - Jeu$' >/dev/null 2>&1; then
        echo "the game window is still on screen beside the end window" >&2
        return 1
    fi
    focus "$end"
    # The choices have the focus on "Recommencer avec les mêmes paramètres".
    xdotool key Down Down Return
}

expected=$(printf '1\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\n'; for _ in $(seq 20); do printf '0\r\n'; done)

echo "first run: tick 6, 7 and 8 with the keyboard, Son with the mouse, play, stop"
"$work/cle/numora" &
app=$!
form1=$(wait_window '^Bienvenue dans ce progrmme')
focus "$form1"
xdotool key Tab Tab Tab Tab space Tab space Tab space
click_at "$form1" 102 304
xdotool key Return
play_and_stop
wait_exit "$app"
[ "$(stat -c %s "$settings")" -eq 87 ] || { echo "settings file is not 87 bytes" >&2; exit 1; }
[ "$(cat "$settings")" = "$expected" ] || { echo "settings file holds the wrong choice" >&2; exit 1; }

echo "second run: the saved tables are ticked, so Enter starts a game at once"
"$work/cle/numora" &
app=$!
form1=$(wait_window '^Bienvenue dans ce progrmme')
focus "$form1"
xdotool key Return
play_and_stop
wait_exit "$app"
[ "$(cat "$settings")" = "$expected" ] || { echo "second run saved another choice" >&2; exit 1; }
echo "two games played, settings kept"
