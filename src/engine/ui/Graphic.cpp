/*
 * Turns the element's rectangle, colour, tint and inherited canvas state into the basic quad that
 * subclasses adapt.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Component>().Field("color", &Graphic::_color).Field("raycastTarget", &Graphic::_raycastTarget);
}

RectTransform& Graphic::Rect() const {
    return Ref<Transform>(&GetEntity().GetTransform()).Cast<RectTransform>();
}

UiDrawItem Graphic::RectItem(const UiDrawState& state) const {
    UiDrawItem item;
    std::array<Vector3, 4> corners = Rect().WorldCorners();
    // Picture coordinates follow the order of WorldCorners, index by index.
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i)
        item.corners[i] = {corners[i], uvs[i]};
    // Group alpha scales only the alpha channel, so a fading group keeps its hue.
    item.color = {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * state.alpha};
    item.clip = state.clip;
    return item;
}

} // namespace engine

ENGINE_REGISTER(engine::Graphic)
