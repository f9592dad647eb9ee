// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Random.h"

#include <chrono>

namespace quiz {

void ClockSeededRandom::SeedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Mixes the upper half of the ticks into the lower, as the engine keeps 32 bits of seed.
    engine.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

int ClockSeededRandom::Draw(int count)
{
    // Both bounds are inclusive; count must be at least 1.
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

}
