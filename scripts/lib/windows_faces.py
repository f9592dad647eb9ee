# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the faces the Windows program asks for, which wine does not have, into a
wine prefix: each a copy of the Liberation face with its metrics, named as on Windows,
written into the font folder (argument 1), with a registry file (argument 2) that names
them as Windows names an installed font. Every font database then finds them by name;
wine's font replacements are not enough for Qt 6.8, which draws a face it does not know
in the first face it knows (a serif)."""
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

LIBERATION = Path("/usr/share/fonts/truetype/liberation")
# Tahoma is what wine gives as the system's face, which message boxes use.
FACES = {
    "Microsoft Sans Serif": "Sans",
    "Tahoma": "Sans",
    "Times New Roman": "Serif",
    "Courier New": "Mono",
}
STYLES = {"Regular": "Regular", "Bold": "Bold", "Italic": "Italic", "BoldItalic": "Bold Italic"}

folder, registry = Path(sys.argv[1]), Path(sys.argv[2])
entries = []
for family, liberation in FACES.items():
    for style, subfamily in STYLES.items():
        font = TTFont(LIBERATION / f"Liberation{liberation}-{style}.ttf")
        full = family if style == "Regular" else f"{family} {subfamily}"
        file = family.replace(" ", "") + "-" + style + ".ttf"
        # Family, full name, PostScript name, typographic family.
        names = {1: family, 4: full, 6: file.removesuffix(".ttf"), 16: family}
        for record in font["name"].names:
            if record.nameID in names:
                record.string = names[record.nameID]
        font.save(folder / file)
        entries.append(f'"{full} (TrueType)"="{file}"')
registry.write_text(
    "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\n"
    + "\n".join(entries)
    + "\n",
    encoding="ascii",
)
