#pragma once

namespace QVCommon {

struct FloatExtension {
    // Both bounds excluded.
    static bool Between(float target, float min, float max) { return min < target && target < max; }
};

} // namespace QVCommon
