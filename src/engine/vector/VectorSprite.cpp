#include "engine/vector/VectorSprite.h"

#include "engine/assets/Content.h"
#include "engine/core/Errors.h"
#include "engine/vector/VectorError.h"

namespace engine {
namespace {

// Pictures are an asset kind of their own, known to the loader as soon as the engine is linked in.
const bool Installed = [] {
    Resources::RegisterLoader(typeid(VectorSprite), "svg", [](std::string_view path) -> std::shared_ptr<Resource> {
        return VectorSprite::Load(path);
    });
    return true;
}();

} // namespace

void VectorSprite::Describe(Type<VectorSprite>&) {}

std::shared_ptr<VectorSprite> VectorSprite::Load(std::string_view resourcePath) {
    std::string text = Content::ReadText(resourcePath, "svg");
    try {
        auto sprite =
            std::make_shared<VectorSprite>(VectorImage::Parse(Content::DisplayName(resourcePath, "svg"), text));
        ResourceAccess::SetPath(*sprite, std::string(resourcePath));
        return sprite;
    } catch (const VectorError& error) {
        throw ContentError(error.what());
    }
}

} // namespace engine

ENGINE_REGISTER(engine::VectorSprite)
