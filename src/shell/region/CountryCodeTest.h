#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// A diagnostic panel: its button asks the geolocation services, and its text shows the code they gave.
class CountryCodeTest : public engine::Component {
public:
    static void Describe(engine::Type<CountryCodeTest>& type);

    void Ask();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _result;
};

} // namespace JX::Shell
