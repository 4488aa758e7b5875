#include "framework/input/gestures/GestureAngles.h"

#include <algorithm>
#include <cmath>

namespace QVCommon::GestureAngles {

float Signed(engine::Vector2 u, engine::Vector2 v) {
    engine::Vector3 a = engine::Vector3{u.x, u.y, 0.0f}.Normalized();
    engine::Vector3 b = engine::Vector3{v.x, v.y, 0.0f}.Normalized();
    // Clamped: opposite vectors can give a dot product a rounding below -1.
    float dot = std::clamp(a.x * b.x + a.y * b.y, -1.0f, 1.0f);
    float angle = std::acos(dot) * (180.0f / 3.14159265358979f);
    // The plane's axis points into the screen (0, 0, -1): an anticlockwise turn has a cross product along +z.
    float crossZ = u.x * v.y - u.y * v.x;
    return -crossZ < 0.0f ? -angle : angle;
}

float Difference(float current, float target) {
    float t = target - current;
    float wrapped = std::clamp(t - 360.0f * std::floor(t / 360.0f), 0.0f, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    return wrapped;
}

} // namespace QVCommon::GestureAngles
