#pragma once

#include "Engine/Core/Service.h"

#include <cstdint>

namespace Engine
{

/// The only source of chance. The same seed gives the same numbers on every machine. Not for secrets.
class Random : public Service<Random>
{
public:
    Random();

    void Seed(uint64_t seed) { m_state = seed; }

    /// From 0 up to, but never, 1.
    double Value();

    /// From `min` up to, but never, `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    double Range(double min, double max);

private:
    uint64_t m_state;
};

}
