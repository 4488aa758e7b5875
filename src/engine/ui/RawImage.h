#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A texture made at run time (a camera's capture) shown over the element's rectangle, or the part of it that the
/// region names, in fractions of the texture from its lower left corner. Without a texture it draws plain colour.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    engine::Rect UVRect() const { return _uvRect; }
    void SetUVRect(engine::Rect uvRect) { _uvRect = uvRect; }

    void Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const override;

private:
    std::shared_ptr<Texture> _texture;
    engine::Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
