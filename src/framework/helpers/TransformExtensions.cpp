/*
 * Checks each entity's own layer before writing it, then calls itself for every child, so the call
 * depth grows with the depth of the tree.
 */
#include "framework/helpers/TransformExtensions.h"

#include <algorithm>

namespace JX::FromBrel::Utils {

void TransformExtensions::SetLayerRecursive(engine::Entity& obj, int newLayer,
                                            std::span<const int> keepLayersUnchanged) {
    // An empty list protects no layer.
    if (std::find(keepLayersUnchanged.begin(), keepLayersUnchanged.end(), obj.Layer()) == keepLayersUnchanged.end())
        obj.SetLayer(newLayer);
    for (const auto& child : obj.Children())
        SetLayerRecursive(*child, newLayer, keepLayersUnchanged);
}

} // namespace JX::FromBrel::Utils
