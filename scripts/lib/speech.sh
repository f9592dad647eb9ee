# SPDX-License-Identifier: GPL-3.0-or-later
# Speech heard by a test: a sound server of the script's own, and speech-dispatcher with
# the system's settings, which writes down what each program asks it to say (DIR/said.log)
# and plays it with espeak-ng there, whose output is recorded (DIR/heard.raw: 16-bit mono
# at 22,050 Hz). Source sound.sh and buses.sh first, and give the script its session bus.

# Usage: start_recorded_speech DIR
start_recorded_speech() {
    local dir=$1
    start_sound_server || cannot_prove "no sound server can start for the speech"
    [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
        cannot_prove "speech-dispatcher has no espeak-ng module (speech-dispatcher-espeak-ng)"
    cp -r /etc/speech-dispatcher "$dir/speechd"
    echo "CustomLogFile \"protocol\" \"$dir/said.log\"" >>"$dir/speechd/speechd.conf"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR/speech-dispatcher"
    speech-dispatcher --run-single --timeout 0 --config-dir "$dir/speechd" --log-dir "$dir" \
        --communication-method unix_socket \
        --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" &
    xsession_pids+=($!)
    # Listening before any program asks it to speak.
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || cannot_prove "speech-dispatcher does not listen"
    parec --device=numora.monitor --raw --format=s16le --rate=22050 --channels=1 >"$dir/heard.raw" &
    xsession_pids+=($!)
}
