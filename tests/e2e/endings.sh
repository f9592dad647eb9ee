#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every way the built program can be ended from outside keeps the pupil's choice: a
# signal (shutdown, closed terminal, Ctrl+C), the loss of the display, and a pupil's
# account saving into a teacher's folder that only the administrator may write.
set -euo pipefail
binary=$1
lib=$(dirname "$0")/../../scripts/lib
source "$lib/xsession.sh"
with_private_mounts "$0" "$@"
source "$lib/game.sh"

program_with_settings_folder "$(dirname "$binary")"
# In the sanitizer build, the stacks of what Qt leaves at a signal are unwound in full
# (through Qt's frames, which keep no frame pointer), so that the suppressions can name
# them (tests/lsan.supp).
[ -z "${ASAN_OPTIONS:-}" ] || export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
chmod 755 "$program_dir"
start_x
# What the program wrote on its error output, shown when a step fails.
log=$(mktemp)
on_exit rm -f "$log"
trap 'echo "the program said:" >&2; cat "$log" >&2' ERR

# Clicks the box of multiplication table $2 on the settings window $1.
tick() { click_at "$1" $(at_table 0 "$2"); }
check() {
    if [ "$(cat "$settings")" != "$(settings_file "${@:2}")" ]; then
        echo "$1: the settings file does not hold tables ${*:2}" >&2
        exit 1
    fi
    if ls "$program_dir/$SettingsFolderName" | grep -q '\.tmp$'; then
        echo "$1: a temporary file was left behind" >&2
        exit 1
    fi
    echo "$1: choice kept"
}

tables=()
for signal in TERM HUP INT; do
    table=$((${#tables[@]} + 2))
    "$program_dir/numora" 2>>"$log" &
    app=$!
    form1=$(wait_window "$settings_title")
    tick "$form1" "$table"
    tables+=("$table")
    sleep 0.2
    kill "-$signal" "$app"
    wait_exit "$app"
    check "SIG$signal" "${tables[@]}"
done

# A display of its own, ended under the program.
start_xvfb 1280x1024
DISPLAY=$xvfb_display "$program_dir/numora" 2>>"$log" &
app=$!
form1=$(DISPLAY=$xvfb_display wait_window "$settings_title")
DISPLAY=$xvfb_display tick "$form1" 5
tables+=(5)
sleep 0.2
kill "$xvfb_pid"
# The toolkit ends the process with exit(1) when its display goes: any other status (a
# crash in the exit-time save) fails.
status=0
wait_exit "$app" || status=$?
[ "$status" -eq 1 ] || {
    echo "with its display lost, the program ended with status $status" >&2
    exit 1
}
check "display lost" "${tables[@]}"

# The administrator's folder (755) with a file every account may write (666), and a
# pupil's account that cannot create anything beside it.
chown root:root "$program_dir/$SettingsFolderName" "$settings"
chmod 755 "$program_dir/$SettingsFolderName"
chmod 666 "$settings"
# A sanitizer build reads its suppressions as the pupil: from the program's folder, since
# the clone may be in a home that only its owner may enter.
pupil_lsan=${LSAN_OPTIONS:-}
if [[ $pupil_lsan =~ suppressions=([^:]+) ]]; then
    install -m 644 "${BASH_REMATCH[1]}" "$program_dir/lsan.supp"
    pupil_lsan=${pupil_lsan/"${BASH_REMATCH[1]}"/"$program_dir/lsan.supp"}
fi
# setpriv, unlike runuser, runs the program itself: the signal below reaches it.
setpriv --reuid=nobody --regid=nogroup --clear-groups env -u XDG_RUNTIME_DIR HOME=/nonexistent \
    LSAN_OPTIONS="$pupil_lsan" "$program_dir/numora" 2>>"$log" &
app=$!
form1=$(wait_window "$settings_title")
tick "$form1" 9
tables+=(9)
sleep 0.2
kill -TERM "$app"
wait_exit "$app"
check "pupil in a teacher's folder" "${tables[@]}"
[ "$(stat -c '%U %a %s' "$settings")" = "root 666 $SettingsFileSize" ] ||
    {
        echo "the shared file changed hands or mode: $(stat -c '%U %a %s' "$settings")" >&2
        exit 1
    }
