// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict sounds for the page, a module of its own, loaded when a game with sound
// starts: the desktop's own synthesis (quiz/VerdictSounds.h), made in the page, which then
// loads no sound file; and the core that every page loads carries neither it nor the
// mathematics it needs.
#include "quiz/VerdictSounds.h"
#include "web/core/Boundary.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <string_view>
#include <vector>

// The entries declared in web/core/Boundary.h. The samples stay where they are until the
// next sound is made.
extern "C" EMSCRIPTEN_KEEPALIVE const float* NUMORA_SOUND_ENTRY(const char* name, int* count)
{
    static std::vector<float> wave;
    const std::vector<std::int16_t> samples
        = std::string_view(name, std::strlen(name)) == boundary::VerdictSoundWords[0]
        ? sounds::Exclamation()
        : sounds::Error();
    wave.assign(samples.begin(), samples.end());
    for (float& sample : wave)
        sample /= 32768.0F;
    *count = static_cast<int>(wave.size());
    return wave.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int NUMORA_SOUND_RATE_ENTRY() { return sounds::Rate; }
