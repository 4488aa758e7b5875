/*
 * Turns pointer events on a floating button into either a move or a tap. The drag handlers keep
 * _isDrag up to date, and the click handler reads it to ignore a release that ends a drag. A real
 * tap shows the linked inspector entity, or asks RuntimeInspectorManager for its singleton when
 * none is linked.
 */
#include "shell/qa/RuntimeInspectorButton.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/ui/RectTransform.h"
#include "shell/qa/RuntimeInspectorManager.h"

namespace JX::Shell {

void RuntimeInspectorButton::Describe(engine::Type<RuntimeInspectorButton>& type) {
    type.Base<engine::Component>().Field("runtimeInspect", &RuntimeInspectorButton::runtimeInspect);
}

void RuntimeInspectorButton::OnBeginDrag(engine::PointerEventData&) {
    _isDrag = true;
}

// The button's centre goes under the finger, in its parent's plane.
void RuntimeInspectorButton::OnDrag(engine::PointerEventData& data) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    engine::Entity* parent = GetEntity().Parent();
    auto* parentRect = parent ? dynamic_cast<engine::RectTransform*>(&parent->GetTransform()) : nullptr;
    if (!rect || !parentRect) return;
    std::optional<engine::Vector2> local = data.LocalPosition(*parentRect);
    if (!local) return;
    // The pointer is known in the parent's local space, while the anchored position has another
    // origin, so only the difference is carried over: with local x 10, pointer x 25 and anchored x
    // -40, the new anchored x is -40 + 15 = -25.
    rect->SetAnchoredPosition(rect->AnchoredPosition() +
                              (*local - engine::Vector2{rect->LocalPosition().x, rect->LocalPosition().y}));
}

void RuntimeInspectorButton::OnEndDrag(engine::PointerEventData&) {
    _isDrag = false;
}

void RuntimeInspectorButton::OnPointerClick(engine::PointerEventData& data) {
    // The event's own flag can still tell of a drag after OnEndDrag has cleared _isDrag.
    if (_isDrag || data.dragging) return;
    if (runtimeInspect)
        runtimeInspect->SetActive(true);
    else
        RuntimeInspectorManager::ToggleRuntimeInspector(true);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RuntimeInspectorButton)
