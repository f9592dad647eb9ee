#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The class link's QR code, module for module, against Debian's qrcodegen (Nayuki's QR
# Code generator, python3-qrcodegen) in byte mode at level M: links of every length from
# none to the longest any version holds, texts beyond UTF-8's single bytes, and the
# boundaries where a text no longer fits a version. Each must be the same version, the
# same mask and the same modules.
# Usage: qr_reference.py QR_MATRIX
import random
import subprocess
import sys

from qrcodegen import QrCode, QrSegment

link = "https://ecole.example.fr/numora/#choix=11110000000000000000000000000"
texts = ["", link, link + "&options=1010", "é" * 40, "x" * 2331, "x" * 2332]
# Where a version is full at level M, in bytes, and one byte more.
for full in (14, 26, 42, 62, 84, 106, 122, 152, 180, 213, 251, 287, 331, 362, 412):
    texts += ["x" * full, "x" * (full + 1)]
draw = random.Random(18004)
alphabet = "abcdefghijklmnopqrstuvwxyz0123456789/:#=&.-_"
for length in range(1, 600, 13):
    texts.append("".join(draw.choice(alphabet) for _ in range(length)))

matrices = subprocess.run(
    [sys.argv[1]], input="\n".join(texts) + "\n", capture_output=True, text=True, check=True
).stdout.split("\n\n")
wrong = 0
for text, matrix in zip(texts, matrices):
    lines = matrix.strip("\n").split("\n")
    version, mask = map(int, lines[0].split())
    try:
        code = QrCode.encode_segments(
            [QrSegment.make_bytes(text.encode())], QrCode.Ecc.MEDIUM, boostecl=False
        )
    except Exception:
        if version != 0:
            print(f"{len(text.encode())} bytes: no version holds them, yet version {version}")
            wrong += 1
        continue
    rows = [
        "".join("1" if code.get_module(x, y) else "0" for x in range(code.get_size()))
        for y in range(code.get_size())
    ]
    if (version, mask, lines[1:]) != (code.get_version(), code.get_mask(), rows):
        print(
            f"{len(text.encode())} bytes: version {version} mask {mask}, "
            f"where qrcodegen draws version {code.get_version()} mask {code.get_mask()}"
            + ("" if version != code.get_version() else ", with other modules")
        )
        wrong += 1
print(f"{len(texts)} texts, {wrong} drawn otherwise than qrcodegen draws them")
sys.exit(1 if wrong else 0)
