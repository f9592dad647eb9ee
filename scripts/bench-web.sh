#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser version's sizes and times (bench/web.mjs), RUNS loads each (default 20).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
node "$root/bench/web.mjs" "$root/build-web"
