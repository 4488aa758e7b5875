/*
 * Connects link tables, which let the account pages, pop-outs, main UI and camera call out without
 * naming their targets, to the classes that do the work. WireUIPages runs three independent groups
 * that only store functions. Singletons and static flags are looked at when a link is called, so
 * they may appear, change or go after the wiring.
 */
#include "app/UIPagesWiring.h"

#include "engine/core/Transform.h"
#include "farm/currency/UICurrencyManager.h"
#include "farm/inventory/InventoryManager.h"
#include "scene/camera/CameraLinks.h"
#include "shell/account/AccountPageLinks.h"
#include "shell/account/UIAccountCenter.h"
#include "shell/account/UICloudDataPanel.h"
#include "shell/account/UIDeleteAccount.h"
#include "shell/account/UILoadCloudConfirmPanel.h"
#include "shell/account/UIOverrideCloudConfirmPanel.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/guide/units/UICurrencyButton.h"
#include "shell/mainui/MainUI.h"
#include "shell/mainui/MainUILinks.h"
#include "shell/popouts/PopOutLinks.h"
#include "shell/popouts/log/UIGetItemLogManager.h"
#include "shell/qa/TestModeManager.h"
#include "shell/starters/LogoManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace gorb {

namespace {

void WireAccountPages() {
    using namespace JX::Shell;
    AccountPageLinks::ShowAccountCenter = [] { MainUI::ShowUIAccountCenterPanel(); };
    AccountPageLinks::ShowCloudData = [](JX::Data::CloudItems cloudData) { MainUI::ShowUICloudDataPanel(cloudData); };
    AccountPageLinks::ShowLoadCloudConfirm = [] { MainUI::ShowUILoadCloudConfirmPanel(); };
    // The answer goes to the caller's function, which is moved along to the panel and not kept
    // here.
    AccountPageLinks::ShowOverrideConfirm = [](std::function<void(bool)> onConfirm) {
        MainUI::ShowUIAccountConfirmPanel(std::move(onConfirm));
    };
    AccountPageLinks::ShowDeleteAccount = [] { MainUI::ShowUIDeleteAccountPanel(); };
}

void WirePopOuts() {
    using JX::Shell::PopOuts::PopOutLinks;
    PopOutLinks& links = PopOutLinks::Current();
    links.AddPackUnitToInventory = [](const JX::Items::ItemPackUnit& unit, bool refreshCurrency) {
        MyGame::Inventory::InventoryManager::AddPackUnitToInventory(unit, refreshCurrency);
    };
    // A scene without a currency bar has no coin to float the "+N" from.
    links.PlayAddingEffect = [](int count) {
        if (!MyGame::Wallet::UICurrencyManager::HasInstance()) return;
        if (engine::Ref<MyGame::Wallet::UICurrencyManager> bar = MyGame::Wallet::UICurrencyManager::Instance())
            bar->PlayAddingEffect(count);
    };
    // Gives null when the scene has no item log or its instance is gone, so the caller has to
    // check before using the transform.
    JX::Shell::UICurrencyButtonLinks::Current().GetItemLogTransform = []() -> engine::Transform* {
        if (!JX::Shell::PopOuts::UIGetItemLogManager::HasInstance()) return nullptr;
        engine::Ref<JX::Shell::PopOuts::UIGetItemLogManager> log = JX::Shell::PopOuts::UIGetItemLogManager::Instance();
        return log ? &log->GetTransform() : nullptr;
    };
}

void WireGuide() {
    using namespace JX::Shell;
    // Reads the switch at each question, so turning it on or off during a session takes effect at
    // once.
    GuideManager::IgnoreGuideSource = [] { return TestModeManager::IgnoreGuide; };
    MainUILinks& mainUI = MainUILinks::Current();
    // Messages cross this link as plain ints. The cast checks no range, so callers must pass
    // values of GuideMessage; the same holds for the camera's two guide links below.
    mainUI.TryMarkGuideComplete = [](int message) {
        GuideManager::TryMarkGuideComplete(static_cast<GuideMessage>(message));
    };
    // Names no single currency: PriceType::All goes out with the snap flag, so one message serves
    // listeners of any price type.
    mainUI.SendCurrencyChangedForAll = [](bool snap) {
        UIMessageCenter::Instance().Send(UIMessageCenter::OnCurrencyChanged, snap, MyGame::Wallet::PriceType::All);
    };

    QV::Brel::Core::CameraLinks& camera = QV::Brel::Core::CameraLinks::Current();
    camera.HasCompleteGuide = [](int message) {
        return GuideManager::HasCompleteGuide(static_cast<GuideMessage>(message));
    };
    camera.ShowGuideDialog = [](int message) { GuideManager::ShowGuideDialog(static_cast<GuideMessage>(message), {}); };
    // Asking does not use the flag up. It stays set until the camera calls the clearing link, so
    // the animation can be asked about several times before it is played.
    camera.ShouldPlayCamMovingDownAnim = [] { return LogoManager::ShouldPlayCamMovingDownAnim; };
    camera.ClearShouldPlayCamMovingDownAnim = [] { LogoManager::ShouldPlayCamMovingDownAnim = false; };
    // The logo is placed by the starter scene only; a scene opened on its own has none to play.
    camera.PlayStartAnim = [] {
        if (!LogoManager::HasInstance()) return;
        if (engine::Ref<LogoManager> logo = LogoManager::Instance()) logo->PlayStartAnim();
    };
}

} // namespace

void WireUIPages() {
    WireAccountPages();
    WirePopOuts();
    WireGuide();
}

} // namespace gorb
