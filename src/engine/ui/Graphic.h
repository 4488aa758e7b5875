#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

/// What a canvas hands each element while it gathers draw items: the alpha of the canvas groups above it and the
/// clip of the masks above it.
struct UiDrawState {
    float alpha = 1.0f;
    std::optional<UiClip> clip;
};

/// Base of every visible UI element: a colour, and whether the element takes pointer hits. A transparent element
/// still takes hits; a squashed one (zero scale) does not.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // A multiplier over the colour that transitions (a button's press tint) set, leaving the authored colour alone.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // The material the element is drawn with; none draws it plainly.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& Rect() const;
    // Appends what this element draws.
    virtual void Populate(std::vector<UiDrawItem>& items, const UiDrawState& state) const = 0;

protected:
    UiDrawItem RectItem(const UiDrawState& state) const;

    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<Material> _material;
};

} // namespace engine
