#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the core for Windows and runs its test program under wine, in a wine
# prefix of its own.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/xsession.sh"
source_dir=$1
build=$2/windows-core
cmake -S "$source_dir/tests/windows" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all
# Wine names Linux files in the locale's character set: the French folder names the test
# makes need UTF-8, whatever locale the caller has (none, on a bare login).
export LC_ALL=C.UTF-8
wine cmd /c exit >/dev/null 2>&1 || cannot_prove "wine cannot start on this machine"

cd "$build"
wine windows_core.exe 2>/dev/null | tr -d '\r'
