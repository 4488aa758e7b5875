/*
 * Declares the confirmation page for an early restock, together with the per-tab look it is given
 * and the answer it returns. The caller passes both the look and a callback to DoShow, and the
 * page keeps them until it hides.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vector/VectorSprite.h"
#include "farm/records/PriceUnit.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/locale/LocalStringExtension.h"
#include "shell/pages/UISinglePage.h"

namespace engine {
class Entity;
class Text;
} // namespace engine

namespace MyGame::Shop {

/// Asks before a shop restocks early; the early restock is free.
class UIDialogWindow
    : public JX::Shell::UISinglePage<UIDialogWindow,
                                     JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIDialogWindow>> {
public:
    static void Describe(engine::Type<UIDialogWindow>& type);

    /// What a tab's dialog shows.
    struct WindowSetting {
        static void Describe(engine::Type<WindowSetting>& type);
        engine::Asset<engine::VectorSprite> PanelSprite;
        // A text key.
        std::string LocalizedString;
        Wallet::PriceUnit PriceUnit;
    };

    // Success comes from the refresh button, Failed from the back button.
    enum class Result { Success = 0, Failed = 1 };

    // The callback is called at most once, and not at all if the page hides without either button.
    void DoShow(std::function<void(Result)> callback, const WindowSetting& visualSettings, const std::string& reason);
    void OnBackButtonClicked() override;

    const std::string& Reason() const { return _reason; }

private:
    void OnMade() override;
    void OnHideInternal() override;
    void OnRefreshClicked();

    engine::Ref<engine::Image> _panel;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Entity> _lightFx;
    engine::Ref<engine::Button> _refreshButton;

    // A copy, so the caller's setting need not outlive the call to DoShow.
    WindowSetting _setting;
    std::function<void(Result)> _callback;
    std::string _reason;
};

} // namespace MyGame::Shop
