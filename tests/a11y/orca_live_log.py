# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Orca with its debug file written line by line, so that a test can follow what it
# says while it runs (Orca itself writes that file fully buffered).
#   python3 orca_live_log.py DEBUG_FILE ORCA_ARGUMENTS...
import builtins
import runpy
import shutil
import sys

debug_file = sys.argv[1]
_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode and not args and "buffering" not in kwargs:
        return _open(file, mode, 1, **kwargs)
    return _open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + debug_file] + sys.argv[2:]
runpy.run_path(shutil.which("orca"), run_name="__main__")
