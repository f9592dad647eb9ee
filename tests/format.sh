#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The house style: the C++ as .clang-format has it, the shell as shfmt prints it with
# four-space indents, the TypeScript, JavaScript, CSS and JSON as Prettier prints them
# (.prettierrc.json, pinned in package-lock.json; .prettierignore says what it leaves
# alone). Prints what differs, and fails on it. With --release-tools, only the formatters
# that come with the Debian release (clang-format, shfmt), on the tracked files listed in
# FILE_LIST: what a contributor on another release must find the same; Prettier is the
# same on every release.
# Usage: format.sh SOURCE_DIR [--release-tools FILE_LIST]
set -euo pipefail
release_tools=false
if [ "${2:-}" = --release-tools ]; then
    release_tools=true
    mapfile -t files <"$3"
fi
cd "$1"
$release_tools || mapfile -t files < <(git ls-files)
tracked() { printf '%s\n' "${files[@]}" | grep -E "$1" || true; }
mapfile -t cxx < <(tracked '\.(cpp|h)$')
mapfile -t shell < <(tracked '\.sh$|^scripts/(setup|debian13|debian-package|debian-chroot|qt-mingw)$|^packaging/debian/tests/play-game$|^\.ci/run$')
mapfile -t web < <(tracked '\.(ts|mjs|css|json|html)$')
status=0
clang-format --dry-run --Werror "${cxx[@]}" || status=1
shfmt -i 4 -d "${shell[@]}" || status=1
if $release_tools; then
    web=()
else
    node_modules/.bin/prettier --check --log-level warn "${web[@]}" || status=1
fi
[ "$status" -eq 0 ] || echo "format: run clang-format -i, shfmt -i 4 -w and npx prettier --write on the files above" >&2
[ "$status" -ne 0 ] || echo "${#cxx[@]} C++ files, ${#shell[@]} shell scripts and ${#web[@]} web files in the house style"
exit "$status"
