#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Numora beside a floor program (a bare Qt window with the same controls), measured from
# outside through the X server, alternating the two in one run:
#   start   process start to the first window mapped and painted, and the resident
#           memory then (medians of RUNS)
#   answer  Enter in the answer field to the verdict window mapped (median of a game)
#   memory  peak resident memory (VmHWM) after a whole game
#   long    resident memory after 10, 100 and 1,000 games (in process, on the X server)
#   sound   Enter to the verdict sound handed to the sound server (a PulseAudio server
#           of the bench's own): the first of the run, and the median of the others
# Inside a session bus of its own: without one, every start would spawn a bus.
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
runs=${RUNS:-15}
source "$root/scripts/lib/xsession.sh"
with_private_mounts "$0" "$@"
source "$root/scripts/lib/game.sh"

start_x 1280x1024
start_sound_server || {
    echo "no PulseAudio server could be started" >&2
    exit 1
}
program_copy "$build/ui"
work=$program_dir
cp "$build/bench/floor" "$work/"
xprobe=$build/bench/xprobe
face=efefef

median() { sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m }'; }

: >"$work/start-numora"
: >"$work/start-floor"
for _ in $(seq "$runs"); do
    "$xprobe" start "$face" "Bienvenue" -- "$work/numora" >>"$work/start-numora"
    "$xprobe" start "$face" "Plancher" -- "$work/floor" >>"$work/start-floor"
done

# Starts a program, ticks three tables (and "Son" with "sound"), moves to its game
# window, answers 20 times, then prints the peak resident memory in KiB. With "sound",
# the times of the Enter presses and of the sounds handed over go to presses and handover.
play() {
    local program=$1 sound=$2 title=$3 game=$4 out=$5
    shift 5
    local timing=()
    if [ "$sound" = sound ]; then
        : >"$work/handover"
        timing=(-t "$work/presses")
        LD_PRELOAD=$build/bench/handover.so NUMORA_HANDOVER_LOG=$work/handover \
            "$work/$program" 2>/dev/null &
    else
        "$work/$program" 2>/dev/null &
    fi
    local pid=$!
    local window
    if ! window=$(wait_window "^$title"); then
        local status
        if kill -0 "$pid" 2>/dev/null; then
            echo "$program is running but shows no window" >&2
        else
            wait "$pid" && status=0 || status=$?
            echo "$program ended before showing its window (status $status)" >&2
        fi
        return 1
    fi
    tick_tables_678 "$window"
    [ "$sound" = sound ] && click_at "$window" $(at_son)
    if [ "$program" = floor ]; then
        click_at "$window" $(at_settings_ok)
    else
        xdotool key Return
    fi
    "$xprobe" answers "$game" "$@" -n "$QuestionsPerGame" "${timing[@]}" >"$out"
    awk '/VmHWM/ { print $2 }' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

memory_numora=$(play numora silent "Bienvenue" "$GameTitle" "$work/answer-numora" "$RightTitle" "$WrongTitle")
memory_floor=$(play floor silent "Plancher" "Plancher - Jeu" "$work/answer-floor" "Plancher - Verdict")
memory_sound=$(play numora sound "Bienvenue" "$GameTitle" "$work/answer-sound" "$RightTitle" "$WrongTitle")

# For each Enter press, ms to the first sound handed over after it.
handovers() {
    sort -n "$work/handover" | awk -v presses="$work/presses" '
        { h[NR] = $1 }
        END { j = 1; while ((getline p < presses) > 0) {
                  while (j <= NR && h[j] < p) j++
                  if (j <= NR) printf "%.2f\n", (h[j] - p) / 1e6 } }'
}
handovers >"$work/sound-delays"
sound_first=$(head -n 1 "$work/sound-delays")
sound_rest=$(tail -n +2 "$work/sound-delays" | median)
sound_count=$(wc -l <"$work/sound-delays")

start_n=$(awk '{ print $1 }' "$work/start-numora" | median)
start_f=$(awk '{ print $1 }' "$work/start-floor" | median)
paint_n=$(awk '{ print $2 }' "$work/start-numora" | median)
paint_f=$(awk '{ print $2 }' "$work/start-floor" | median)
answer_n=$(median <"$work/answer-numora")
answer_f=$(median <"$work/answer-floor")
answer_s=$(median <"$work/answer-sound")

printf '\n%-34s %10s %10s %10s   %s\n' "" "Numora" "floor" "ratio" "goal"
printf '%-34s %10s %10s %10s   %s\n' "start to painted window, ms" "$start_n" "$start_f" \
    "$(awk -v a="$start_n" -v b="$start_f" 'BEGIN { printf "%.2f", a / b }')" "ratio <= 1.00"
printf '%-34s %10s %10s %10s   %s\n' "Enter to verdict window, ms" "$answer_n" "$answer_f" "" "Numora < 16"
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
difference() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", (a - b) / 1024 }'; }
printf '%-34s %10s %10s %10s   %s\n' "resident memory at paint, MiB" "$(mib "$paint_n")" \
    "$(mib "$paint_f")" "$(difference "$paint_n" "$paint_f")" "difference <= +0.5"
printf '%-34s %10s %10s %10s   %s\n' "peak resident memory, MiB" "$(mib "$memory_numora")" \
    "$(mib "$memory_floor")" "$(difference "$memory_numora" "$memory_floor")" "difference <= +5"
printf '%-34s %10s %10s %10s   %s\n' "  the same, game with sound" "$(mib "$memory_sound")" \
    "$(mib "$memory_floor")" "$(difference "$memory_sound" "$memory_floor")" "difference <= +3"
printf '%-34s %10s %10s %10s   %s\n' "Enter to verdict, game with sound" "$answer_s" "" "" ""
printf '%-34s %10s %10s %10s   %s\n' "Enter to sound handed over, first" "$sound_first" "" "" "< 30"
printf '%-34s %10s %10s %10s   %s\n' "  median of the others" "$sound_rest" "" "" "< 10"
echo "($sound_count of $QuestionsPerGame verdict sounds handed over)"
echo "($runs starts of each, alternating; one game of $QuestionsPerGame answers each)"
# The first hundred games still fill the toolkit's caches (every question and answer
# drawn once); from then on the memory must stay flat.
read -r after10 after100 after1000 < <(QT_QPA_PLATFORM=xcb "$build/bench/longplay" 2>/dev/null)
printf '%-34s %10s %10s %10s   %s\n' "resident memory, game 10 / 100" "$(mib "$after10")" \
    "$(mib "$after100")" "$(awk -v a="$after10" -v b="$after100" 'BEGIN { printf "%+d KiB", b - a }')" ""
printf '%-34s %10s %10s %10s   %s\n' "resident memory, game 100 / 1,000" "$(mib "$after100")" \
    "$(mib "$after1000")" "$(awk -v a="$after100" -v b="$after1000" 'BEGIN { printf "%+d KiB", b - a }')" \
    "difference <= 64 KiB"
