#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "shell/widgets/UIButton.h"

namespace engine {
class Text;
}

namespace MyGame::Shop {

/// An arrow button of the count stepper; it has no behaviour of its own.
class UICountArrowButton : public JX::Shell::UIButton {
public:
    static void Describe(engine::Type<UICountArrowButton>& type);
};

/// A quantity stepper: the arrows change the count as far as the limiters allow.
class UICountView : public engine::Component {
public:
    static void Describe(engine::Type<UICountView>& type);

    engine::Event<int> OnCountChanged;
    // Unset, the count does not move that way.
    std::function<bool(int)> IncreaseChangeLimiter;
    std::function<bool(int)> DecreaseChangeLimiter;

    int Count = 1;

    void Increase();
    void Decrease();

private:
    void OnMade() override;
    void OnIncreaseDown(engine::PointerEventData&) { Increase(); }
    void OnDecreaseDown(engine::PointerEventData&) { Decrease(); }
    void ShowCount();

    engine::Ref<JX::Shell::UIButton> _decreaseButton;
    engine::Ref<JX::Shell::UIButton> _increaseButton;
    engine::Ref<engine::Text> _text;
};

} // namespace MyGame::Shop
