/*
 * Maps short page names to small functions that each open one page of the game. OpenPage looks the
 * name up and hands its argument to the entry found. Most entries go through MainUI or a page's
 * own singleton; the few pages without one are built from a template by Make. Pages that need
 * content get it from two helpers here: RecordAsCloudCopy, which converts the live record, and
 * SamplePack, a fixed set of items. Problems an entry detects come back as text, and an empty
 * string means that it reported none.
 */
#include "play/Pages.h"

#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/reflect/Registry.h"
// After the registry, which its templates use.
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/reflect/Codec.h"
#include "farm/achievements/UIAchievementController.h"
#include "farm/ads/UIGetCoinOrGemFromAds.h"
#include "farm/book/UICollectionBookController.h"
#include "farm/collection/CollectionManager.h"
#include "farm/dailypack/UIDailyRewardManager.h"
#include "farm/superpage/UISuperPageManager.h"
#include "shell/account/UIAccountCenter.h"
#include "shell/account/UICloudDataPanel.h"
#include "shell/account/UIDeleteAccount.h"
#include "shell/account/UILoadCloudConfirmPanel.h"
#include "shell/account/UIOverrideCloudConfirmPanel.h"
#include "shell/data/DataDicConverter.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/ingameads/InGameRewardAdPlayer.h"
#include "shell/mainui/MainUI.h"
#include "shell/popouts/log/UIGetItemLogManager.h"
#include "shell/popouts/log/UILogger.h"
#include "shell/popouts/newitem/UIGetNewItemPopOut.h"
#include "shell/popouts/newitem/UISimpleDialogPopOut.h"
#include "shell/rating/AndroidQuitGameConfirmPage.h"
#include "shell/rating/BrelRatingWindow.h"
#include "shell/rating/CustomRateWindow.h"
#include "shell/rating/RatingFilterPopOut.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/settings/UIGameSettingsPanel.h"

namespace play {

namespace {

using JX::Items::ItemCategory;
using JX::Items::ItemPack;
using JX::Items::ItemPackUnit;
using JX::Shell::MainUI;

// The live record as the cloud would hold it, so the cloud pages have a copy to show.
JX::Data::CloudItems RecordAsCloudCopy() {
    // Stays empty while no record is loaded, so the cloud pages can be opened before there is one.
    JX::Data::CloudItems items;
    if (JX::Data::GeneralDataManager::Data)
        for (auto& [key, value] : JX::Data::DataDicConverter::ObjectToCloudDict(*JX::Data::GeneralDataManager::Data))
            items.emplace(key, value);
    return items;
}

// A page that no singleton keeps, made from its template.
engine::Entity& Make(const char* path) {
    // The loaded template is dereferenced at once, so the path has to name one that exists. The
    // caller gets a reference to the new entity and picks the component it wants from it.
    return engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
}

// One fixed pack, 100 of Coin and 2 of AdCoupon, shared by new-item and get-items so that both
// show the same content.
ItemPack SamplePack() {
    return ItemPack{
        {ItemPackUnit(ItemCategory::Currency, "Coin", 100), ItemPackUnit(ItemCategory::Currency, "AdCoupon", 2)}};
}

} // namespace

// The argument means something different to each entry, and many ignore it. For super-page it
// matters whether it is "end", and daily-reward passes true unless it is "same". An empty result
// means the entry ran without a message of its own; plant-page and guide can return one even
// though their names are known.
std::string OpenPage(const std::string& page, const std::string& argument) {
    // Built on the first call and kept. Many entries use the comma operator: in "return Show(),
    // std::string()" the page is opened first, its result is dropped and the empty string is what
    // returns. Callbacks passed as [](bool) {} discard the player's answer, so pressing a button
    // on such a page tells this code nothing.
    static const std::map<std::string, std::function<std::string(const std::string&)>> pages = {
        {"settings", [](const std::string&) { return MainUI::ShowUIGameSettingsPanel(), std::string(); }},
        {"account", [](const std::string&) { return MainUI::ShowUIAccountCenterPanel(), std::string(); }},
        {"cloud-data",
         [](const std::string&) { return MainUI::ShowUICloudDataPanel(RecordAsCloudCopy()), std::string(); }},
        {"load-cloud",
         [](const std::string&) {
             // The cached copy is replaced before the panel is opened, so that the live record is
             // already in place when the panel comes up.
             JX::Shell::CloudSaveManager::CachedCloudData = RecordAsCloudCopy();
             return MainUI::ShowUILoadCloudConfirmPanel(), std::string();
         }},
        {"override-cloud",
         [](const std::string&) { return MainUI::ShowUIAccountConfirmPanel([](bool) {}), std::string(); }},
        {"delete-account", [](const std::string&) { return MainUI::ShowUIDeleteAccountPanel(), std::string(); }},
        {"new-item", [](const std::string&) { return MainUI::ShowGetItemPopOut(SamplePack()), std::string(); }},
        {"simple-dialog",
         [](const std::string& title) {
             // The argument becomes the title, with a stock word in its place when none is given.
             return MainUI::ShowUISimpleDialogPopOut(title.empty() ? "Gorb" : title, [](bool) {}), std::string();
         }},
        {"get-items",
         [](const std::string&) {
             // Shows the sample pack through the log manager itself, where new-item goes through
             // MainUI.
             JX::Shell::PopOuts::UIGetItemLogManager::Instance()->Show(SamplePack(), "", false);
             return std::string();
         }},
        {"toast",
         [](const std::string& text) {
             JX::Shell::PopOuts::UILogger::Instance()->Log(text.empty() ? "Gorb" : text);
             return std::string();
         }},
        // A look at a plant's page in the book without growing it first: a plant not collected yet gets one
        // harvest of the stars asked for ("Carrot:25").
        {"plant-page",
         [](const std::string& argument) {
             // "Carrot:25" splits at index 6 into the plant "Carrot" and 25 stars. Plain "Carrot"
             // has no colon, so substr takes the whole text and the plant gets 1 star.
             const size_t colon = argument.find(':');
             const std::string plant = argument.substr(0, colon);
             MyGame::Farm::CollectionManager& collection = MyGame::Farm::CollectionManager::Instance();
             // This adds to the collection the game itself uses, not to a copy. For a plant
             // already collected the number after the colon is not read, and its existing entry is
             // shown.
             if (!collection.HasPlantCollectedBefore(plant))
                 collection.AddPlantCollection(plant, false,
                                               colon == std::string::npos ? 1 : std::stoi(argument.substr(colon + 1)));
             // The book has to be opened first, since the controller is fetched from its singleton
             // right after. A null reference there is reported as a message instead of being
             // followed.
             MainUI::ShowCollectionBook();
             engine::Ref<MyGame::Farm::UICollectionBookController> book =
                 MyGame::Farm::UICollectionBookController::Instance();
             if (!book) return std::string("the book did not open");
             book->ShowPlantDetailPanel(MyGame::Farm::CollectionType::PlantCategory, plant);
             return std::string();
         }},
        {"ad-offer", [](const std::string&) { return MainUI::ShowGetCoinOrGemFromAds(), std::string(); }},
        {"super-page",
         [](const std::string& where) { return MainUI::ShowUISuperPageManager(where == "end"), std::string(); }},
        {"daily-reward",
         [](const std::string& draw) { return MainUI::ShowDailyReward(draw != "same"), std::string(); }},
        {"achievements",
         [](const std::string&) {
             // Created under the parent MainUI gives for its pages and shown straight away, in one
             // step.
             MainUI::CreatePage<MyGame::Achievements::UIAchievementController>(MainUI::PagesParent())->Show();
             return std::string();
         }},
        // The shell's pages that no screen opens yet.
        {"reward-ad",
         [](const std::string&) {
             JX::Shell::InGameRewardAdPlayer::Instance()->DoShow([](bool) {});
             return std::string();
         }},
        {"rating",
         [](const std::string&) {
             JX::Shell::BrelRatingWindow::Instance()->PopOutRatingWindow();
             return std::string();
         }},
        {"rating-filter",
         [](const std::string&) {
             JX::Shell::RatingFilterPopOut::Instance()->PopOut();
             return std::string();
         }},
        {"rate-reasons",
         [](const std::string&) {
             // No singleton keeps this window, so it is built from its template, and the component
             // found on the new entity does the showing.
             return Make("templates/CustomRateWindow").GetComponent<JX::Shell::CustomRateWindow>()->Show(),
                    std::string();
         }},
        // The testers' panels of the session figures and of the country.
        {"session-panel", [](const std::string&) { return Make("templates/qa/SessionTest"), std::string(); }},
        {"country-panel", [](const std::string&) { return Make("templates/qa/CountryCodeTest"), std::string(); }},
        {"quit",
         [](const std::string&) {
             return Make("templates/AndroidQuitGameConfirmPage")
                        .GetComponent<JX::Shell::AndroidQuitGameConfirmPage>()
                        ->Show(),
                    std::string();
         }},
        {"guide",
         [](const std::string& name) {
             // The argument has to be the name of a GuideMessage value. An unknown name is
             // answered with a message and no dialog opens.
             auto message = engine::EnumFromName<JX::Shell::GuideMessage>(name);
             if (!message) return fmt::format("no guide message is called '{}'", name);
             JX::Shell::GuideManager::ShowGuideDialog(*message, {});
             return std::string();
         }},
    };
    // A known page returns whatever its entry returns, so the code below runs for unknown names
    // alone.
    auto found = pages.find(page);
    if (found != pages.end()) return found->second(argument);
    // The map keeps its keys sorted, so the names are listed in alphabetical order. The separator
    // goes before each name but the first, which leaves no trailing comma.
    std::string known;
    for (const auto& [name, open] : pages)
        known += (known.empty() ? "" : ", ") + name;
    return fmt::format("no page is called '{}'; there are {}", page, known);
}

} // namespace play
