#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"

namespace MyGame::Farm {

/// Shows something while a finger is down on it: pressing shows it, lifting or leaving hides it.
class UIPressToShowComp : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<UIPressToShowComp>& type);

    engine::Event<bool> OnPressStateChanged;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    virtual void Show();
    virtual void Hide();
};

} // namespace MyGame::Farm
