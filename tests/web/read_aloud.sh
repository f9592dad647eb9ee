#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The questions read aloud, heard: Firefox ESR speaks through speech-dispatcher, here the
# test's own, which writes down what each program asks it to say and plays it with
# espeak-ng to a sound server of the test's own, whose output is recorded. The proof
# (read_aloud.mjs) checks that each question was said in the core's words and came out
# as sound while it was on screen, and that the page says nothing for a pupil on the
# keyboard.
# usage: read_aloud.sh BUILD_WEB_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lib=$here/../../scripts/lib
source "$lib/exit.sh"
source "$lib/proof.sh"
source "$lib/sound.sh"
source "$lib/buses.sh"
with_session_bus "$0" "$@"

home=$(mktemp -d)
on_exit rm -rf "$home"
export HOME=$home
start_sound_server || cannot_prove "no sound server can start for the speech"
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    cannot_prove "speech-dispatcher has no espeak-ng module (speech-dispatcher-espeak-ng)"
# speech-dispatcher with the system's settings, and a log of what its programs send it.
cp -r /etc/speech-dispatcher "$home/speechd"
echo "CustomLogFile \"protocol\" \"$home/said.log\"" >>"$home/speechd/speechd.conf"
mkdir -p -m 700 "$XDG_RUNTIME_DIR/speech-dispatcher"
speech-dispatcher --run-single --timeout 0 --config-dir "$home/speechd" --log-dir "$home" \
    --communication-method unix_socket \
    --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" &
xsession_pids+=($!)
# What comes out of the sound server, from now on: 16-bit mono at 22,050 Hz.
parec --device=numora.monitor --raw --format=s16le --rate=22050 --channels=1 >"$home/heard.raw" &
xsession_pids+=($!)
node "$here/read_aloud.mjs" "$1" "$home/said.log" "$home/heard.raw"
