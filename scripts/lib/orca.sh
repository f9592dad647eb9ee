# SPDX-License-Identifier: GPL-3.0-or-later
# The real screen reader, Orca, speaking French, and what it says: start_orca, said,
# wait_said. Needs the session bus (with_session_bus), an X server, a sound server for
# the speech and the accessibility bus (start_accessibility_bus) first, which
# start_screen_reader_session starts. Orca runs once per user (it will not start beside
# another of the same user): a test of another run of the suite, beside this one, has its
# turn first.
orca_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Everything a screen reader needs, the script's own, in the folder DIR: HOME and a
# private runtime folder (speech-dispatcher, started by Orca, keeps its socket there, so
# that a speech server left by anything else is not used), an X server with openbox,
# French, a sound server for the speech (with nothing to play to, Orca stalls after its
# first few lines), the accessibility bus, and Orca.
start_screen_reader_session() {
    local home=$1
    mkdir -m 700 "$home/runtime"
    # Orca's speech server, which it leaves behind, goes with the session.
    on_exit pkill -KILL -f -- "--socket-path $home/runtime/"
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/runtime
    start_x 1280x1024
    start_window_manager openbox
    export LANG=fr_FR.UTF-8 LANGUAGE=fr
    start_sound_server || cannot_prove "no sound server can start for the speech"
    start_accessibility_bus
    start_orca "$home"
}

# In the sanitizer build, Qt's AT-SPI bridge leaks the last key events at exit: those leaks
# are left out of the program's report (tests/a11y/lsan-atspi.supp), with DIR for the list.
suppress_atspi_leaks() {
    [ -n "${LSAN_OPTIONS:-}" ] || return 0
    cat "$orca_lib/../../tests/lsan.supp" "$orca_lib/../../tests/a11y/lsan-atspi.supp" >"$1/lsan.supp"
    export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$1/lsan.supp"
}

# Starts Orca with its own settings in DIR and its debug file, written line by line, in
# DIR/orca.log; waits for its first words (a busy machine may take a while to start it).
start_orca() {
    orca_home=$1
    orca_log=$orca_home/orca.log
    mkdir -p "$orca_home/orca"
    # The user's one Orca, until this script ends; Orca and what it starts do not hold it.
    # The user is the one outside the user namespace a test may run in, where it is root.
    local uid
    uid=$(awk -v u="$(id -u)" 'u >= $1 && u < $1 + $3 { print $2 + u - $1; exit }' /proc/self/uid_map)
    exec {orca_turn}>"${TMPDIR:-/tmp}/numora-orca-$uid.lock"
    if ! flock -w 240 "$orca_turn"; then
        echo "another test's Orca, of this user, ran for four minutes and did not end" >&2
        exit 1
    fi
    /usr/bin/python3 "$orca_lib/../../tests/a11y/orca_live_log.py" "$orca_log" -u "$orca_home/orca" \
        >"$orca_home/orca.out" 2>&1 {orca_turn}>&- &
    orca_pid=$!
    xsession_pids+=("$orca_pid")
    # How far wait_said has read, in a file: a wait in a command substitution reads on
    # from there, and the next wait after it too.
    heard_file=$orca_home/heard
    echo 0 >"$heard_file"
    for _ in $(seq 1200); do
        grep -q 'SPEECH OUTPUT' "$orca_log" 2>/dev/null && return 0
        if ! kill -0 "$orca_pid" 2>/dev/null; then
            echo "Orca ended before its first word: $(tail -n 3 "$orca_home/orca.out")" >&2
            exit 1
        fi
        sleep 0.05
    done
    echo "Orca is running but said nothing in a minute: $(tail -n 3 "$orca_home/orca.out")" >&2
    exit 1
}

# What Orca said, one utterance a line.
said() { sed -n "s/^.*SPEECH OUTPUT: '\\(.*\\)'[ ]*{.*$/\\1/p; s/^.*SPEECH OUTPUT: '\\(.*\\)$/\\1/p" "$orca_log" 2>/dev/null; }

# Sends keys to the focused window with xdotool (its arguments), and remembers them for
# the report of a wait that fails.
orca_last_keys=none
press() {
    orca_last_keys="$*"
    xdotool "$@"
}

# Waits until Orca says something matching the extended regular expression, after what
# was matched before; prints it. Waits SECONDS (30 unless given: a loaded machine may
# keep Orca or its speech server waiting). The longest wait is kept in orca_longest_ms.
orca_longest_ms=0
wait_said() {
    local line start elapsed heard_lines
    start=$(date +%s%N)
    heard_lines=$(<"$heard_file")
    for _ in $(seq $((${2:-30} * 20))); do
        line=$(said | tail -n +$((heard_lines + 1)) | grep -n -E -m 1 -- "$1" || true)
        if [ -n "$line" ]; then
            echo $((heard_lines + ${line%%:*})) >"$heard_file"
            elapsed=$((($(date +%s%N) - start) / 1000000))
            [ "$elapsed" -le "$orca_longest_ms" ] || orca_longest_ms=$elapsed
            echo "${line#*:}"
            return 0
        fi
        sleep 0.05
    done
    echo "Orca never said /$1/ in ${2:-30} s. The last keys sent: $orca_last_keys;" \
        "the focus then on: $(xdotool getwindowfocus getwindowname 2>/dev/null || echo 'no window');" \
        "Orca $(kill -0 "$orca_pid" 2>/dev/null && echo 'still running' || echo 'ended'). Its last words:" >&2
    said | tail -n 40 >&2
    exit 1
}
