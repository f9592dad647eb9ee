#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's view of the core (web/src/core.ts) and the core's embind binding
# (web/core/Core.cpp, and the bilan's module, web/core/Bilan.cpp)
# name the same functions: each module's functions and classes, and each class's methods
# (but the "delete" that every bound object has). A name on one side only fails, with the
# names that differ: a rename on one side would otherwise build and fail in a browser
# test alone. What those functions hand over and take (their objects' fields, the
# effects' kinds, the words) is declared once, in web/core/Boundary.h, and the page's
# types are written from it (forms/BoundaryTypes.cpp).
# Usage: binding_agrees.py SOURCE_DIR
import re
import sys
from pathlib import Path

source = Path(sys.argv[1])
binding = (source / "web/core/Core.cpp").read_text(encoding="utf-8")
# The teacher's bilan, a module of its own.
bilan = (source / "web/core/Bilan.cpp").read_text(encoding="utf-8")
view = (source / "web/src/core.ts").read_text(encoding="utf-8")


def interface(name):
    """The members of a TypeScript interface of core.ts, by name."""
    match = re.search(r"export interface " + name + r" \{\n(.*?)\n\}", view, re.S)
    if not match:
        sys.exit(f"core.ts has no interface {name}")
    return set(re.findall(r"^    (\w+)\??[(:]", match.group(1), re.M))


def classes_of(text):
    return {
        name: set(re.findall(r'\.function\("(\w+)"', chain))
        for name, chain in re.findall(r'class_<\w+>\("(\w+)"\)(.*?);', text, re.S)
    }


classes = classes_of(binding)
bilan_classes = classes_of(bilan)
pairs = {
    "the module's functions": (
        set(re.findall(r'emscripten::function\("(\w+)"', binding)) | set(classes),
        interface("CoreModule"),
    ),
    "the bilan module's functions": (
        set(re.findall(r'emscripten::function\("(\w+)"', bilan)) | set(bilan_classes),
        interface("BilanModule"),
    ),
    **{
        f"the {name}'s methods": (methods, interface(name) - {"delete"})
        for name, methods in (classes | bilan_classes).items()
    },
}
faults = []
for what, (cpp, ts) in pairs.items():
    if not cpp:
        faults.append(f"{what}: none found in the binding")
    if cpp - ts:
        faults.append(f"{what}: only in the binding: {', '.join(sorted(cpp - ts))}")
    if ts - cpp:
        faults.append(f"{what}: only in core.ts: {', '.join(sorted(ts - cpp))}")
if faults:
    print("\n".join(faults), file=sys.stderr)
    sys.exit(1)
print(f"the binding and core.ts agree on {sum(len(cpp) for cpp, _ in pairs.values())} names")
