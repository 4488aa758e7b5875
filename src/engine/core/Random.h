#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The game's random numbers, from one injectable source so that a seeded run repeats.
class Random {
public:
    // Whole numbers in [min, max); equal bounds give min.
    static int Range(int min, int max);
    // Floats in [min, max], both ends included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
    static void Seed(uint64_t seed);
    // Replaces the generator; each call returns 64 fresh bits. An empty function restores the default.
    static void SetSource(std::function<uint64_t()> source);

private:
    static uint64_t Next();
};

} // namespace engine
