#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace JX::FromBrel::Utils {

/// The simple name of a registered type, without its namespace: "PlantLut" for MyGame::PlantLut. Singleton templates
/// and data assets are stored under these names.
template <class T>
std::string TypeNameOf() {
    return std::string(engine::Registry::Of<T>().ShortName());
}

} // namespace JX::FromBrel::Utils
