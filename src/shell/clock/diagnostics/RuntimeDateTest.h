#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace JX::Shell {

/// A testers' panel: its button asks the diagnostic sites for the time and shows it beside the device's own.
class RuntimeDateTest : public engine::Component {
public:
    static void Describe(engine::Type<RuntimeDateTest>& type);

    static constexpr std::string_view ClassName = "RuntimeDateTest";

    void OnButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<void> ShowInternetTime();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _result;
};

} // namespace JX::Shell
