#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/LocalizedText.h"

namespace JX::Shell {

/// Feeds one value into the bound label beside it, whose text shows it as `{value}`.
class LocalizeTextValueHelper : public engine::Component {
public:
    static void Describe(engine::Type<LocalizeTextValueHelper>& type);

    static constexpr const char* VariableName = "value";

    const std::string& Value() const { return _value; }
    // Stores the value and has the label show it.
    void SetValue(std::string value);

private:
    void OnMade() override;

    std::string _value;
    engine::Ref<engine::LocalizedText> _localizeStringEvent;
};

} // namespace JX::Shell
