# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests, the screenshots and the benchmarks: a private X server
# and its desktop, the program's own place, sound and buses, and xdotool helpers. Source
# it; it ends what it started on exit.
xsession_lib=$(dirname "${BASH_SOURCE[0]}")
for part in exit proof mounts display sound buses xdo; do
    source "$xsession_lib/$part.sh"
done
unset part
