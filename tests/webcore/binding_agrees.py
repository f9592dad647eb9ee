#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's view of the core (web/src/core.ts) and the core's binding (web/core/Core.cpp,
# web/core/Sounds.cpp, web/core/Effects.cpp, and the bilan's module, web/core/Bilan.cpp)
# name the same things: each module's functions and classes, each class's methods (but the "delete" that every bound
# object has), the facts and their end choices, and the kinds of effect. A name on
# one side only fails, with the names that differ: a rename on one side would otherwise
# build and fail in a browser test alone.
# Usage: binding_agrees.py SOURCE_DIR
import re
import sys
from pathlib import Path

source = Path(sys.argv[1])
binding = "\n".join(
    (source / "web/core" / name).read_text(encoding="utf-8") for name in ("Core.cpp", "Sounds.cpp")
)
# The teacher's bilan, a module of its own.
bilan = (source / "web/core/Bilan.cpp").read_text(encoding="utf-8")
effects = (source / "web/core/Effects.cpp").read_text(encoding="utf-8")
view = (source / "web/src/core.ts").read_text(encoding="utf-8")


def interface(name):
    """The members of a TypeScript interface of core.ts, by name."""
    match = re.search(r"export interface " + name + r" \{\n(.*?)\n\}", view, re.S)
    if not match:
        sys.exit(f"core.ts has no interface {name}")
    return set(re.findall(r"^    (\w+)\??[(:]", match.group(1), re.M))


def sets(function, target):
    """The keys that a C++ function of the core's binding sets on the object named target."""
    body = re.search(r"\n\S[^\n]*\b" + function + r"\(\)\n\{\n(.*?)\n\}\n", binding, re.S)
    if not body:
        sys.exit(f"Core.cpp has no function {function}")
    return set(re.findall(r"\b" + target + r'\.set\("(\w+)"', body.group(1)))


view_kinds = set()
for kinds in re.findall(r'kind: ((?:"\w+"(?: \| )?)+)', view):
    view_kinds |= set(re.findall(r'"(\w+)"', kinds))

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
    "the facts": (sets("Facts", "facts"), interface("Facts")),
    "the end's choices": (
        sets("Facts", "endChoices"),
        set(re.findall(r"endChoices: \{ (.*?) \}", view)[0].replace(":", " ").split()[::2]),
    ),
    "the kinds of effect": (set(re.findall(r'Add\("(\w+)"', effects)), view_kinds),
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
