/*
 * Turns a click on a label into OnClicked, leaving the search for the link to the engine's text; a
 * click that hits no link raises nothing.
 */
#include "shell/text/UIClickableRichText_Text.h"

namespace JX::Shell {

void UIClickableRichText_Text::Describe(engine::Type<UIClickableRichText_Text>& type) {
    type.Requires<engine::Text>();
}

void UIClickableRichText_Text::OnMade() {
    _text = GetComponent<engine::Text>();
}

void UIClickableRichText_Text::OnPointerClick(engine::PointerEventData& data) {
    if (!_text) return;
    if (std::optional<std::string> link = _text->LinkAtWorld(data.worldPosition)) OnClicked.Raise(*link);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIClickableRichText_Text)
