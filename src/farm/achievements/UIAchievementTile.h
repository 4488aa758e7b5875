#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace MyGame::Achievements {

/// The super page's achievements tile; its button opens the achievements page.
class UIAchievementTile : public engine::Component {
public:
    static void Describe(engine::Type<UIAchievementTile>& type);

private:
    void OnMade() override;
    void OnDetailClicked();

    engine::Ref<engine::Button> _detailButton;
};

} // namespace MyGame::Achievements
