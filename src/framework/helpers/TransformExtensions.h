#pragma once

#include <span>

#include "engine/core/Entity.h"

namespace JX::FromBrel::Utils {

/// Layer changes over a whole entity tree.
class TransformExtensions {
public:
    // Every entity of the tree whose layer is not listed takes `newLayer`; children are visited in order, depth first,
    // whether or not their parent kept its layer.
    static void SetLayerRecursive(engine::Entity& obj, int newLayer, std::span<const int> keepLayersUnchanged);
};

} // namespace JX::FromBrel::Utils
