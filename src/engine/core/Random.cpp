/*
 * Draws 64-bit values from a built-in generator or an installed source and maps them onto integer
 * and float ranges. All calls share one state, so the order of draws matters to a seeded run.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
struct RandomState {
    // splitmix64: small, fast and good enough for play.
    uint64_t state = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::function<uint64_t()> source;
};
RandomState& State() {
    static RandomState state;
    return state;
}
} // namespace

uint64_t Random::Next() {
    RandomState& state = State();
    if (state.source) return state.source();
    uint64_t z = (state.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, since max - min may not fit an int. Range(-3, 4) has a span of 7, so a
    // draw of 12 leaves 5 and gives 2.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    // 24 bits give every float step in [0, 1], with 1 included.
    float unit = static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * unit;
}

// Does not change the results while a source is set, since Next asks that first.
void Random::Seed(uint64_t seed) {
    State().state = seed;
}

void Random::SetSource(std::function<uint64_t()> source) {
    State().source = std::move(source);
}

} // namespace engine
