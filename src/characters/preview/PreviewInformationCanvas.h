#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace QV::Brel::Core::Avatar {

/// A text on the portrait stage that says what is being previewed.
class PreviewInformationCanvas : public engine::Component {
public:
    static void Describe(engine::Type<PreviewInformationCanvas>& type);

    engine::Color Color() const;
    void SetColor(engine::Color color);
    void Clear();
    // The line alone on a blank text, else after a line break.
    void AppendLine(std::string_view line);
    // The text draws above the stage, first among the UI.
    void UpdateSortingOrder();
    const std::string& Value() const;
    void SetTextComponent(engine::Ref<engine::Text> text) { _text = std::move(text); }

private:
    engine::Ref<engine::Text> _text;
};

} // namespace QV::Brel::Core::Avatar
