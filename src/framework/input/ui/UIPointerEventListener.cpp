#include "framework/input/ui/UIPointerEventListener.h"

namespace QVFramework::Common::UI {

void UIPointerEventListener::Describe(engine::Type<UIPointerEventListener>&) {}

} // namespace QVFramework::Common::UI

ENGINE_REGISTER(QVFramework::Common::UI::UIPointerEventListener)
