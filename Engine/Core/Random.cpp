/*
 * A single 64-bit state feeds both ranges through Value, so each draw of either kind moves the
 * same sequence on.
 */
#include "Engine/Core/Random.h"

#include <random>

namespace Engine
{

Random::Random()
{
    std::random_device device;
    m_state = static_cast<uint64_t>(device()) << 32 | device();
}

double Random::Value()
{
    // SplitMix64.
    uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 53 bits, as many as a double holds exactly, give at most 1 - 2^-53.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    return static_cast<int>(min + static_cast<int64_t>(Value() * (static_cast<double>(max) - min)));
}

double Random::Range(double min, double max)
{
    return min + Value() * (max - min);
}

}
