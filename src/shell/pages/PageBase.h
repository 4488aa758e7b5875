#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "shell/pages/IBackButtonHandler.h"
#include "shell/pages/IPage.h"

namespace JX::Shell {

/// A page made from a template and destroyed when it closes.
class PageBase : public engine::Component, public IPage {
public:
    static void Describe(engine::Type<PageBase>& type);

    void Show() override { OnOpen(); }
    void Hide() override { OnClose(); }

    virtual void OnOpen() {}
    // Destroys the page's entity.
    virtual void OnClose();
};

/// A template page that is on the back-button stack while open, and closes by the back key or its back buttons.
class PageWithBackButtonHandler : public PageBase, public IBackButtonHandler {
public:
    static void Describe(engine::Type<PageWithBackButtonHandler>& type);

    void OnOpen() override;
    void OnClose() override;
    void OnBackButtonClicked() override { OnClose(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<engine::Button>> _backButtons;
};

} // namespace JX::Shell
