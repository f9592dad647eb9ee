#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Numora on Debian 13 (Qt 6.8, GCC 14), from a Debian 12 machine: in a Debian 13 system
# made with the project's own setup (scripts/debian13) and unpacked afresh on a small
# filesystem of its own, the project is built without a warning, its Qt tests, the game
# under X and the package check run, and the .deb built here on Debian 12 installs and
# plays there. Nothing of the system outlives the test.
set -euo pipefail
source_dir=$1
build_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$source_dir/scripts/lib/xsession.sh"

archive=$("$source_dir/scripts/debian13")
work=$(mktemp -d)
on_exit rm -rf "$work"
# The source as it stands, without its builds, and the package that Debian 12 builds.
mkdir "$work/in" "$work/in/source"
cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >/dev/null
cp "$work"/out/numora_*_amd64.deb "$work/in/numora-debian12.deb"
tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' \
    --exclude=./node_modules -cf - . | tar -C "$work/in/source" -xf -
tar -C "$work/in" -cf "$work/in.tar" .

# As the system's root (for an ordinary user, the first subordinate id, as mmdebstrap
# made it), with mounts and processes of its own. The archives come in on open files, so
# that a home the system's root may not read is no hindrance.
namespace_root_options system || cannot_prove "$(id -un) has no subordinate ids (/etc/subuid)"
unshare "${namespace_root[@]}" --mount --pid --fork --propagation private -- \
    bash -c "$(<"$here/enter.sh")" enter <"$archive" 3<"$work/in.tar"
