#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program (its path and arguments given) with mounts of its own, as root of a
# user namespace when the user is not root, so that it may mount small filesystems.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/mounts.sh"
with_private_mounts "$0" "$@"
exec "$@"
