/*
 * Turns pointer down into Show and pointer up or exit into Hide, whose default versions raise the
 * press event.
 */
#include "farm/ui/UIPressToShowComp.h"

namespace MyGame::Farm {

void UIPressToShowComp::Describe(engine::Type<UIPressToShowComp>& type) {
    type.Base<engine::Component>();
}

void UIPressToShowComp::OnPointerDown(engine::PointerEventData&) {
    Show();
}

void UIPressToShowComp::OnPointerExit(engine::PointerEventData&) {
    Hide();
}

// Leaving and then lifting can call Hide twice for one press, so an override has to bear repeated
// calls.
void UIPressToShowComp::OnPointerUp(engine::PointerEventData&) {
    Hide();
}

void UIPressToShowComp::Show() {
    OnPressStateChanged.Raise(true);
}

void UIPressToShowComp::Hide() {
    OnPressStateChanged.Raise(false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIPressToShowComp)
