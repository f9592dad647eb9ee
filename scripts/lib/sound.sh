# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server of the script's own.

# Starts a PulseAudio server of its own with one null sink "numora", in a private
# runtime folder, and exports PULSE_SERVER; returns 1 where none can be started. Its
# first stream is played at once: a fresh server is slow to play the first one.
start_sound_server() {
    local dir
    dir=$(mktemp -d)
    on_exit rm -rf "$dir"
    HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio --daemonize=no -n --exit-idle-time=-1 \
        --use-pid-file=no --log-level=error \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
        --load="module-null-sink sink_name=numora rate=44100" &
    xsession_pids+=($!)
    export PULSE_SERVER=unix:$dir/native
    for _ in $(seq 100); do
        if pactl info >/dev/null 2>&1; then
            head -c 8820 /dev/zero | pacat --raw --format=s16le --rate=22050 --channels=1
            return 0
        fi
        sleep 0.05
    done
    return 1
}
