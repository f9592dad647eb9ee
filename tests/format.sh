#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The house style: the C++ as .clang-format has it, the shell as shfmt prints it with
# four-space indents, the TypeScript, JavaScript, CSS and JSON as Prettier prints them
# (.prettierrc.json, pinned in package-lock.json; .prettierignore says what it leaves
# alone). Prints what differs, and fails on it.
# Usage: format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t cxx < <(git ls-files '*.cpp' '*.h')
mapfile -t shell < <(git ls-files '*.sh' scripts/setup scripts/debian13 scripts/qt-mingw .ci/run)
mapfile -t web < <(git ls-files '*.ts' '*.mjs' '*.css' '*.json' '*.html')
status=0
clang-format --dry-run --Werror "${cxx[@]}" || status=1
shfmt -i 4 -d "${shell[@]}" || status=1
node_modules/.bin/prettier --check --log-level warn "${web[@]}" || status=1
[ "$status" -eq 0 ] || echo "format: run clang-format -i, shfmt -i 4 -w and npx prettier --write on the files above" >&2
[ "$status" -ne 0 ] || echo "${#cxx[@]} C++ files, ${#shell[@]} shell scripts and ${#web[@]} web files in the house style"
exit "$status"
