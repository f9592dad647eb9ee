# SPDX-License-Identifier: GPL-3.0-or-later
# Run by run.sh as root of mounts and processes of its own: unpacks the Debian 13 system
# (standard input), then the source and the proof's files (file 3) into /numora, on a
# small filesystem that is then the system's root, a mount point as on a real machine;
# runs the script given (a path in the source) there.
set -euo pipefail
system=$(mktemp -d)
mount -t tmpfs -o size=12g tmpfs "$system"
# The devices are the machine's own, bound in below.
tar -C "$system" --exclude='./dev/*' -xf -
mkdir "$system/numora"
tar -C "$system/numora" -xf - <&3
mount -t proc proc "$system/proc"
mount --rbind /dev "$system/dev"
mount --rbind /sys "$system/sys"
mount -t tmpfs tmpfs "$system/tmp"
exec /usr/sbin/chroot "$system" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 bash "/numora/source/$1"
