#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace JX::Shell {
class UIPopOutAnimComp;
}

namespace MyGame::Farm {

/// Asks whether a seed dropped on the bin should really be thrown away; the caller hears true or false.
class UISeedRemoveConfirmPopOut
    : public JX::FromBrel::Utils::SingleBehaviour<
          UISeedRemoveConfirmPopOut,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UISeedRemoveConfirmPopOut>> {
public:
    static void Describe(engine::Type<UISeedRemoveConfirmPopOut>& type);

    // Shows the seed's picture; a waiting question that was never answered hears false first.
    void DoShow(std::string seedGuid, std::function<void(bool)> callback);
    void Close();

    bool IsWaiting() const { return static_cast<bool>(_onConfirm); }

private:
    void OnMade() override;
    void HandleOnConfirmClicked();
    void Hide();

    engine::Ref<engine::Button> _bgPanelButton;
    engine::Ref<engine::Button> _cancelButton;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<JX::Shell::UIPopOutAnimComp> _animComp;
    engine::Ref<engine::Image> _icon;
    std::function<void(bool)> _onConfirm;
};

} // namespace MyGame::Farm
