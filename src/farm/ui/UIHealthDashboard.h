#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "farm/ui/UIPressToShowComp.h"
#include "framework/helpers/CoolDown.h"

namespace MyGame::Farm {

/// Held open, shows the plant's health out of 100 and how fast it changes a minute.
class UIHealthDashboard : public UIPressToShowComp {
public:
    static void Describe(engine::Type<UIHealthDashboard>& type);

    void Show() override;
    void Hide() override;
    bool IsOn() const { return _isOn; }

    static std::string UpperText(engine::Color color, float health);
    // `speed` is the health change of one second.
    static std::string LowerText(engine::Color color, float speed);

private:
    void OnUpdate() override;
    void Refresh();

    engine::Ref<engine::Entity> _dashboard;
    engine::Ref<engine::Text> _upperText;
    engine::Color _upperTextColor{0.435f, 0.749f, 0.451f, 1.0f};
    engine::Ref<engine::Text> _lowerText;
    engine::Color _lowerTextColor{0.357f, 0.251f, 0.204f, 1.0f};
    JX::Common::CoolDown _coolDown{1.0f};
    bool _isOn = false;
};

} // namespace MyGame::Farm
