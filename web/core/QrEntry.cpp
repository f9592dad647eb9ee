// SPDX-License-Identifier: GPL-3.0-or-later
// The QR codes of the page, as a module of its own, loaded when the first code is drawn:
// the class link's, in the teacher's dialog, and the game's result, at the end of a game
// when the class has the teacher's bilan.
#include "quiz/QrCode.h"
#include "web/core/Boundary.h"

#include <emscripten/emscripten.h>

#include <cstring>

// The entry declared in web/core/Boundary.h.
extern "C" EMSCRIPTEN_KEEPALIVE int NUMORA_QR_ENTRY(
    const char* text, unsigned char* modules, int largest)
{
    const quiz::QrCode code
        = quiz::QrCode::Encode(std::string_view(text, std::strlen(text)), largest);
    for (int y = 0; y < code.Size(); ++y) {
        for (int x = 0; x < code.Size(); ++x)
            modules[y * code.Size() + x] = code.IsDark(x, y) ? 1 : 0;
    }
    return code.Size();
}
