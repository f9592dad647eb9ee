#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, one a line, the names that the program's window titled TITLE gives assistive
# technology: its question, its progress and score, what its controls are; with
# --showing, only those of what is on screen (a hidden button is left out); waits up to
# ten seconds for that window. Needs the session's accessibility bus (xsession.sh).
# Usage: window_names.py [--showing] TITLE
import sys
import time

import pyatspi

showing_only = sys.argv[1] == "--showing"
title = sys.argv[-1]


def names(accessible):
    if showing_only and not accessible.getState().contains(pyatspi.STATE_SHOWING):
        return
    yield accessible.name
    for child in accessible:
        if child is not None:
            yield from names(child)


deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    for application in pyatspi.Registry.getDesktop(0):
        for window in application or []:
            if window is not None and window.name == title:
                print("\n".join(name for name in names(window) if name))
                sys.exit(0)
    time.sleep(0.05)
print(f"no window titled {title!r} is exposed to assistive technology", file=sys.stderr)
sys.exit(1)
