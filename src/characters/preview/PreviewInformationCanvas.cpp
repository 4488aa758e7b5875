/*
 * Passes colour, lines and sorting order on to one text component. Without a text, changes do
 * nothing and the getters answer white and an empty string.
 */
#include "characters/preview/PreviewInformationCanvas.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "framework/kernel/Blank.h"

namespace QV::Brel::Core::Avatar {

void PreviewInformationCanvas::Describe(engine::Type<PreviewInformationCanvas>& type) {
    type.Field("_text", &PreviewInformationCanvas::_text);
}

engine::Color PreviewInformationCanvas::Color() const {
    return _text ? _text->GetColor() : engine::Color::White();
}

void PreviewInformationCanvas::SetColor(engine::Color color) {
    if (_text) _text->SetColor(color);
}

void PreviewInformationCanvas::Clear() {
    if (_text) _text->SetText({});
}

void PreviewInformationCanvas::AppendLine(std::string_view line) {
    if (!_text) return;
    // Replacing a blank text avoids a leading break: adding A and then B to it gives two lines,
    // not three.
    if (JX::FromBrel::Utils::IsBlank(_text->Value()))
        _text->SetText(std::string(line));
    else
        _text->SetText(_text->Value() + "\n" + std::string(line));
}

void PreviewInformationCanvas::UpdateSortingOrder() {
    if (!_text) return;
    // The canvas is searched for from the text's entity, not from this component's own.
    if (auto canvas = _text->GetEntity().GetComponentInParent<engine::Canvas>()) canvas->SetSortOrder(0);
}

const std::string& PreviewInformationCanvas::Value() const {
    // The result is a reference, so the fallback string must outlive the call.
    static const std::string none;
    return _text ? _text->Value() : none;
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::PreviewInformationCanvas)
