/*
 * Decides whether a shop restocks at once or only after the player confirms, and wraps the
 * dealer's line, the sound and the restock in one action used by both paths.
 */
#include "farm/shop/ShopRefresh.h"

#include "farm/shop/RefreshTimeLeftBase.h"
#include "farm/shop/UIDealerController.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/mainui/MainUI.h"

namespace MyGame::Shop {

void ShopRefresh::Run(RefreshTimeLeftBase* countdown, const UIDialogWindow::WindowSetting& setting,
                      const std::string& reason, UIDealerController* dealer, DealerDialogType refreshLine,
                      std::function<void()> restock) {
    engine::Ref<UIDealerController> dealerRef(dealer);
    // Captures by value, because the dialog keeps a copy that runs after Run has returned.
    auto doRestock = [dealerRef, refreshLine, restock = std::move(restock)] {
        if (dealerRef) dealerRef->PlayDialog(refreshLine, true);
        JX::Shell::GameAudioLut::Play(JX::Shell::UISound::Shop_Refresh);
        if (restock) restock();
    };
    // A null countdown counts as due, so the restock then runs without a question.
    if (!countdown || !countdown->IsCounting()) {
        doRestock();
        return;
    }
    engine::Ref<UIDialogWindow> dialog = UIDialogWindow::CreateSingleton(JX::Shell::MainUI::ShopPagesParent());
    if (!dialog) return;
    dialog->DoShow(
        [doRestock](UIDialogWindow::Result result) {
            // Any other answer leaves the stock and the countdown alone.
            if (result == UIDialogWindow::Result::Success) doRestock();
        },
        setting, reason);
}

} // namespace MyGame::Shop
