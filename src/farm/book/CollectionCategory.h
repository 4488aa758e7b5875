#pragma once

#include "farm/collection/CollectionManager.h"

namespace MyGame::Farm {

// The animal tab's category. The collection names plants only so far, and no record carries this one.
inline constexpr CollectionType AnimalCategory = static_cast<CollectionType>(2);

} // namespace MyGame::Farm
