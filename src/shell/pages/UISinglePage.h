#pragma once

#include "engine/ui/Button.h"
#include "framework/kernel/SingleBehaviour.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/pages/IBackButtonHandler.h"
#include "shell/pages/IPage.h"
#include "shell/pages/UIPageAnimBase.h"

namespace JX::Shell {

/// A pop-up page that is the one of its kind: made on demand, shown and hidden through its animation, and on the
/// back-button stack while shown. T is the page class itself; a page's Describe starts with DescribePage(type).
template <class T, class TSettings>
class UISinglePage : public FromBrel::Utils::SingleBehaviour<T, TSettings>, public IPage, public IBackButtonHandler {
public:
    void Show() override { OnShowInternal(); }
    void Hide() override { OnHideInternal(); }
    // By default the back key hides the page; a busy page may ignore it.
    void OnBackButtonClicked() override { OnHideInternal(); }

protected:
    // The fields every page has: its own back or close button and its animation (both required), and whether the
    // page goes away once hidden.
    static void DescribePage(engine::Type<T>& type) {
        type.Field("_backButton", &UISinglePage::_backButton)
            .Field("_animComp", &UISinglePage::_animComp)
            .Field("_autoCreateAndDestroy", &UISinglePage::_autoCreateAndDestroy);
    }

    // A page that extends this runs it first.
    void OnMade() override { _backButton->OnClick.Add(this, &UISinglePage::OnBackButtonClicked); }

    // Overrides call these, so that registration and animation happen.
    virtual void OnShowInternal() {
        BackButtonManager::Instance()->Register(*this);
        _animComp->DoShow(false);
    }
    virtual void OnHideInternal() {
        if (engine::Ref<BackButtonManager> manager = BackButtonManager::Instance()) manager->Unregister(*this);
        engine::Ref<T> self(static_cast<T*>(this));
        _animComp->DoHide(false, [self, destroy = _autoCreateAndDestroy] {
            // The page may have gone with its scene while it was hiding.
            if (destroy && self && T::HasInstance() && T::Instance() == self) T::DestroySingleton();
        });
    }

    engine::Ref<engine::Button> _backButton;
    engine::Ref<UIPageAnimBase> _animComp;
    bool _autoCreateAndDestroy = false;
};

} // namespace JX::Shell
