# SPDX-License-Identifier: GPL-3.0-or-later
# What play.sh sees and hears of the program under wine, which offers no accessibility
# bus: parts of the screen read with tesseract (scripts/lib/screen_text.sh), and the
# system sounds counted as X bells (MessageBeep rings the X bell under wine). Source it
# after game.sh, with program_dir set and fail defined.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/screen_text.sh"

# Starts the bell listener (BELLS_LISTENER), which writes a line for each bell.
listen_for_bells() {
    "$1" >"$program_dir/bells" &
    xsession_pids+=($!)
    for _ in $(seq 100); do
        grep -q listening "$program_dir/bells" && break
        sleep 0.05
    done
}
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
