#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Dropdown.h"

namespace JX::Shell {

/// Lists the game's languages in a drop-down and switches to the one picked, remembering it for the next start.
class UILocaleDropdown : public engine::Component {
public:
    static void Describe(engine::Type<UILocaleDropdown>& type);

    static constexpr std::string_view ClassName = "UILocaleDropdown";

    void LocaleSelected(int index);

private:
    void OnStart() override;

    engine::Ref<engine::Dropdown> _dropdown;
};

} // namespace JX::Shell
