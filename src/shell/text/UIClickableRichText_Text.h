#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// Raises OnClicked with the id of the `<link=id>` under a tap on the label beside it.
class UIClickableRichText_Text : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Describe(engine::Type<UIClickableRichText_Text>& type);

    engine::Event<const std::string&> OnClicked;

    void OnPointerClick(engine::PointerEventData& data) override;

private:
    void OnMade() override;

    engine::Ref<engine::Text> _text;
};

} // namespace JX::Shell
