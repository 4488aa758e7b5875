/*
 * Checks the two kinds of floating lines, the item log and the text toasts, on their shipped
 * templates. Show on the item log grants the units through the links or, when visual only, just
 * refreshes the currency views, and then raises one line per unit, each starting a little after
 * the one before. Log on the logger raises a plain message. Finished lines go inactive under their
 * manager, so Lines sees only those still in use. The timing checks add up the Run calls since the
 * lines were made.
 */
#include <gtest/gtest.h>

#include "../PopOutTestBase.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundPlayer.h"
#include "shell/popouts/log/UIGetItemLogManager.h"
#include "shell/popouts/log/UIGetItemLogView.h"
#include "shell/popouts/log/UILogger.h"
#include "shell/popouts/log/UILoggerView.h"

namespace JX::Shell::PopOuts::Testing {
namespace {

using Items::ItemCategory;
using Items::ItemPack;
using Items::ItemPackUnit;
using MyGame::Wallet::PriceType;

class GetItemLogTest : public PopOutTestBase {
protected:
    void SetUp() override {
        // Comes first because it creates the canvas that both templates are placed under.
        PopOutTestBase::SetUp();
        engine::Entity& log = engine::Instantiate(
            *engine::Resources::Load<engine::Template>("templates/Popouts/UIGetItemLogManager"), &_canvas->GetEntity());
        manager = log.GetComponent<UIGetItemLogManager>();
        engine::Entity& toasts = engine::Instantiate(
            *engine::Resources::Load<engine::Template>("templates/Popouts/UILogger"), &_canvas->GetEntity());
        logger = toasts.GetComponent<UILogger>();
    }
    // The lines under a manager that are showing, in sibling order.
    static std::vector<engine::Entity*> Lines(const engine::Component& owner) {
        std::vector<engine::Entity*> lines;
        // Lines waiting in the pool remain children but are inactive, so the active flag tells
        // which are in use.
        for (const auto& child : owner.GetEntity().Children())
            if (child->ActiveSelf()) lines.push_back(child.get());
        return lines;
    }
    static float Alpha(const engine::Entity& line) { return line.GetComponent<engine::CanvasGroup>()->Alpha(); }
    static float Y(const engine::Entity& line) { return line.GetTransform().LocalPosition().y; }

    engine::Ref<UIGetItemLogManager> manager;
    engine::Ref<UILogger> logger;
};

TEST_F(GetItemLogTest, LinesStartLowerOneAfterAnotherRiseAndGoBackToThePool) {
    // Coin appears twice on purpose: the two units are not merged, so the pack gives three lines
    // and three grants.
    const ItemPack pack{{ItemPackUnit(ItemCategory::Currency, "Coin", 100),
                         ItemPackUnit(ItemCategory::Currency, "AdCoupon", 1),
                         ItemPackUnit(ItemCategory::Currency, "Coin", 5)}};
    manager->Show(pack, "from the ad", false);
    EXPECT_EQ(granted, pack.Packs);
    EXPECT_EQ(grantRefreshes, (std::vector<bool>{true, true, true})) << "each grant refreshes its own currency";
    // In this mode the refresh is left to the grants, so nothing goes over the message bus.
    EXPECT_TRUE(currencyChanges.empty());

    std::vector<engine::Entity*> lines = Lines(*manager);
    ASSERT_EQ(lines.size(), 3u);
    // Each new line goes first among its siblings, so the last unit is first.
    const std::vector<float> starts{Y(*lines[2]), Y(*lines[1]), Y(*lines[0])};
    // Each line starts 100 lower than the one before, which keeps them apart while they rise.
    EXPECT_EQ(starts, (std::vector<float>{0.0f, -100.0f, -200.0f}));
    EXPECT_EQ(lines[2]->GetTransform().Find("Panel/Unit/Count")->GetEntity().GetComponent<engine::Text>()->Value(),
              "x100 from the ad");

    // After 0.2 s only the first has faded in; after 0.5 s the second too, but not the third (due at 2/3 s).
    Run(0.2);
    EXPECT_GT(Alpha(*lines[2]), 0.0f);
    EXPECT_EQ(Alpha(*lines[1]), 0.0f);
    Run(0.3);
    EXPECT_GT(Alpha(*lines[1]), 0.0f);
    EXPECT_EQ(Alpha(*lines[0]), 0.0f);
    EXPECT_GT(Y(*lines[2]), 0.0f) << "the first line is rising";

    // The last line ends at 2/3 + 0.1 + 0.7 s, back in the pool.
    Run(1.0);
    EXPECT_TRUE(Lines(*manager).empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GetItemLogTest, VisualOnlyGrantsNothingAndRefreshesTheViewsOncePerUnit) {
    manager->Show(
        {{ItemPackUnit(ItemCategory::Currency, "Coin", 100), ItemPackUnit(ItemCategory::Currency, "AdCoupon", 1)}}, "",
        true);
    EXPECT_TRUE(granted.empty());
    // Both messages name All rather than the unit's own currency, and neither asks the views to
    // snap.
    EXPECT_EQ(currencyChanges, (std::vector<CurrencyChange>{{false, PriceType::All}, {false, PriceType::All}}));

    // Per-line suffixes, and an empty pack: the sound plays alone.
    manager->Show({{ItemPackUnit(ItemCategory::Currency, "Coin", 3), "a"},
                   {ItemPackUnit(ItemCategory::Currency, "Coin", 4), "b"}},
                  false);
    // No frame has run since the first call, so its two lines are still showing beside the two new
    // ones.
    EXPECT_EQ(Lines(*manager).size(), 4u);
    manager->Show(ItemPack{}, "", false);
    EXPECT_EQ(Lines(*manager).size(), 4u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GetItemLogTest, ALineDestroyedWhileRisingIsNeverReleased) {
    manager->Show({{ItemPackUnit(ItemCategory::Currency, "Coin", 100)}}, "", false);
    std::vector<engine::Entity*> lines = Lines(*manager);
    ASSERT_EQ(lines.size(), 1u);
    // Stops while the line is still rising, as a single line lasts 0.1 + 0.7 = 0.8 s.
    Run(0.3);
    engine::Runtime::Destroy(*lines[0]);
    // Carries on past 0.8 s, the moment the line would have gone back to the pool, where handling
    // a destroyed line could log an error.
    Run(1.0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GetItemLogTest, ToastsFloatAboveTheCanvasFromTheSameHeight) {
    // Adds a sibling behind the logger, so the logger can be last again only if Log moves it
    // there.
    engine::Entity::Create("Later", &_canvas->GetEntity());
    logger->Log("No ad is ready");
    logger->Log("No ad is ready");
    EXPECT_EQ(_canvas->GetEntity().Children().back().get(), &logger->GetEntity()) << "drawn above the rest";
    std::vector<engine::Entity*> lines = Lines(*logger);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Y(*lines[0]), Y(*lines[1])) << "two toasts overlap";
    EXPECT_EQ(lines[0]->GetTransform().Find("Panel/Message")->GetEntity().GetComponent<engine::Text>()->Value(),
              "No ad is ready");
    // At 0.6 s the toasts are on their way up; the next 0.6 s makes 1.2 s, past their end at 1.1
    // s.
    Run(0.6);
    EXPECT_GT(Y(*lines[0]), 0.0f);
    Run(0.6);
    EXPECT_TRUE(Lines(*logger).empty()) << "a toast lasts 0.1 s plus 1 s";
}

} // namespace
} // namespace JX::Shell::PopOuts::Testing
