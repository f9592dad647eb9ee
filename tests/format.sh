#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The house style: the C++ as .clang-format has it, the shell as shfmt prints it with
# four-space indents. Prints what differs, and fails on it.
# Usage: format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t cxx < <(git ls-files '*.cpp' '*.h')
mapfile -t shell < <(git ls-files '*.sh' scripts/setup scripts/debian13 scripts/qt-mingw .ci/run)
status=0
clang-format --dry-run --Werror "${cxx[@]}" || status=1
shfmt -i 4 -d "${shell[@]}" || status=1
[ "$status" -eq 0 ] || echo "format: run clang-format -i and shfmt -i 4 -w on the files above" >&2
[ "$status" -ne 0 ] || echo "${#cxx[@]} C++ files and ${#shell[@]} shell scripts in the house style"
exit "$status"
