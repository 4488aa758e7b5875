/*
 * Draws one textured rectangle, remapping its corner coordinates into the chosen region of the
 * texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"

namespace engine {

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>().Field("uvRect", &RawImage::_uvRect);
}

void RawImage::Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const {
    UiDrawItem item = RectItem(state);
    item.texture = _texture;
    // With region x 0.5 and width 0.5, corner u 0 becomes 0.5 and u 1 stays 1.
    for (UiVertex& corner : item.corners)
        corner.uv = {_uvRect.x + corner.uv.x * _uvRect.width, _uvRect.y + corner.uv.y * _uvRect.height};
    items.push_back(std::move(item));
}

} // namespace engine

ENGINE_REGISTER(engine::RawImage)
