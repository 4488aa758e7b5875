#pragma once

#include "engine/math/Vector.h"

namespace QVCommon::GestureAngles {

// Degrees from u to v on the screen, 0 to 180, negative when v turns anticlockwise from u. A vector shorter than
// 0.00001 counts as zero and gives 90.
float Signed(engine::Vector2 u, engine::Vector2 v);
// target - current, wrapped into -180 to 180.
float Difference(float current, float target);

} // namespace QVCommon::GestureAngles
