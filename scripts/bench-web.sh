#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser version's sizes and times (bench/web.mjs), RUNS loads each (default 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The tool that makes a school year of a class's bilan, built for this machine.
cmake -S "$root" -B "$root/build-web/host" -DNUMORA_BENCH=ON >/dev/null
cmake --build "$root/build-web/host" --target bilan_year >/dev/null
node "$root/bench/web.mjs" "$root/build-web" "$root/build-web/host/bench/bilan_year"
