/*
 * Builds one look and passes it by reference down the modifiers, so later ones see and can
 * overwrite earlier changes.
 */
#include "engine/vector/VectorModifier.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

VectorLook BuildLook(const VectorImage& image, std::span<VectorModifier* const> modifiers) {
    VectorLook look = image.NewLook();
    for (VectorModifier* modifier : modifiers) {
        if (!modifier) continue;
        try {
            // Changes made before a throw stay in `look`.
            modifier->ModifyLook(image, look);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("a modifier of {}", image.Name()));
        }
    }
    return look;
}

} // namespace engine
