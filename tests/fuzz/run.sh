#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one libFuzzer target for a bounded time from the seed corpus, in a scratch corpus
# of its own, and says how many inputs it tried. Any finding fails the run and is kept
# in the findings folder given (in the build folder, never in the source tree).
# Usage: run.sh TARGET SEEDS SECONDS FINDINGS_DIR
set -euo pipefail
target=$1 seeds=$2 seconds=$3 findings=$4
mkdir -p "$findings"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
log=$corpus/log
if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/$(basename "$target")-" \
    "$corpus" "$seeds" >"$log" 2>&1; then
    cat "$log"
    echo "the finding is kept in $findings" >&2
    exit 1
fi
runs=$(awk '/stat::number_of_executed_units/ { print $2 }' "$log")
echo "Measured: $(basename "$target"): $runs inputs in $seconds s, no finding"
