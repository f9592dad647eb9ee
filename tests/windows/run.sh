#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core for Windows and runs its test program under wine, in a wine
# prefix of its own. Skipped (77), saying so, only where wine cannot start.
set -euo pipefail
source_dir=$1
build=$2/windows-core
cmake -S "$source_dir/tests/windows" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
if ! wine cmd /c exit >/dev/null 2>&1; then
    echo "skipped: wine cannot start on this machine"
    exit 77
fi
cd "$build"
wine windows_core.exe 2>/dev/null | tr -d '\r'
