/*
 * Steps a count up or down by one when an arrow is pressed, asking the matching limiter first,
 * then telling listeners and redrawing the number.
 */
#include "farm/shop/UICountView.h"

#include "engine/ui/Text.h"

namespace MyGame::Shop {

void UICountArrowButton::Describe(engine::Type<UICountArrowButton>& type) {
    type.Base<JX::Shell::UIButton>();
}

void UICountView::Describe(engine::Type<UICountView>& type) {
    type.Field("_decreaseButton", &UICountView::_decreaseButton)
        .Field("_increaseButton", &UICountView::_increaseButton)
        .Field("_text", &UICountView::_text);
}

void UICountView::OnMade() {
    if (_increaseButton) _increaseButton->OnPointerDownTrigger.Add(this, &UICountView::OnIncreaseDown);
    if (_decreaseButton) _decreaseButton->OnPointerDownTrigger.Add(this, &UICountView::OnDecreaseDown);
}

// The limiter gets the count as it would become: at 3 it is asked about 4. Listeners run before
// the label is drawn, so a Count they correct is the one shown.
void UICountView::Increase() {
    if (!IncreaseChangeLimiter || !IncreaseChangeLimiter(Count + 1)) return;
    ++Count;
    OnCountChanged.Raise(Count);
    ShowCount();
}

// No lower bound is built in; at 1 the limiter is asked about 0.
void UICountView::Decrease() {
    if (!DecreaseChangeLimiter || !DecreaseChangeLimiter(Count - 1)) return;
    --Count;
    OnCountChanged.Raise(Count);
    ShowCount();
}

void UICountView::ShowCount() {
    if (_text) _text->SetText(std::to_string(Count));
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UICountArrowButton)
ENGINE_REGISTER(MyGame::Shop::UICountView)
