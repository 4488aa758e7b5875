#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace JX::Shell {

/// A floating button that opens the runtime inspector on a tap and follows the finger when dragged.
class RuntimeInspectorButton : public engine::Component,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler,
                               public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<RuntimeInspectorButton>& type);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    bool IsDragging() const { return _isDrag; }

private:
    // The inspector to show; none: the inspector singleton.
    engine::Ref<engine::Entity> runtimeInspect;
    bool _isDrag = false;
};

} // namespace JX::Shell
