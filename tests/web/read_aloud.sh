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
source "$lib/speech.sh"
with_session_bus "$0" "$@"

home=$(mktemp -d)
on_exit rm -rf "$home"
export HOME=$home
start_recorded_speech "$home"
node "$here/read_aloud.mjs" "$1" "$home/said.log" "$home/heard.raw"
