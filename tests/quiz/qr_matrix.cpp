// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the QR code of each line read: "VERSION MASK", then one line of 0 and 1 per row
// of modules (1 is dark), then an empty line; for qr_reference.py.
#include "quiz/QrCode.h"

#include <iostream>
#include <string>

int main()
{
    std::string text;
    while (std::getline(std::cin, text)) {
        const quiz::QrCode code = quiz::QrCode::Encode(text);
        std::cout << code.Version() << ' ' << code.Mask() << '\n';
        for (int y = 0; y < code.Size(); ++y) {
            for (int x = 0; x < code.Size(); ++x)
                std::cout << (code.IsDark(x, y) ? '1' : '0');
            std::cout << '\n';
        }
        std::cout << '\n';
    }
}
