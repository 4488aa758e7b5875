/*
 * Provides the shared fixture for pop-out tests. SetUp builds a playing farm scene with a canvas
 * and English text, then replaces the outward links with lambdas that record into vectors or give
 * fixed answers. Currency refreshes travel another way, over UIMessageCenter, and are caught by a
 * CurrencyView registered as a receiver. Derived fixtures call the base SetUp first, act on the
 * pop-outs, step time with Run, and compare the recorded vectors. TearDown takes the recorders out
 * of the global objects before the scene ends.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/locale/Languages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/vector/VectorSprite.h"
#include "farm/records/PriceUnit.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/items/ItemPackLinks.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/popouts/PopOutLinks.h"
#include "shell/widgets/UIMessageCenter.h"
#include "support/GameContent.h"

namespace JX::Shell::PopOuts::Testing {

/// Stands in for a currency view on the UI bus.
class CurrencyView : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyView>&) {}
    struct Change {
        bool Snap;
        MyGame::Wallet::PriceType Type;
        // Lets a test compare a whole vector of changes in one expectation.
        friend bool operator==(const Change&, const Change&) = default;
    };
    void OnCurrencyChanged(bool snap, MyGame::Wallet::PriceType type) {
        // A view with no list attached ignores the message.
        if (changes) changes->push_back({snap, type});
    }
    // Points to a vector of the fixture and does not own it.
    std::vector<Change>* changes = nullptr;
};

/// The shipped templates and sounds in a farm scene with a canvas, and links that record what the pop-outs ask of
/// the wallet, inventory and currency views.
class PopOutTestBase : public ::testing::Test {
protected:
    using CurrencyChange = CurrencyView::Change;

    void SetUp() override {
        engine::Runtime::Reset();
        engine::Input::Reset();
        QV::Brel::Core::BuildConfig::DestroySingleton();
        ::test::MountGameContent();
        engine::Application::SetIsPlaying(true);
        engine::SceneManager::Create("Farm", engine::LoadMode::Single);
        // The entity is created with a RectTransform in place of the plain transform, and its
        // transform is kept as the parent for pop-outs.
        engine::Entity& canvas =
            engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        _canvas = &canvas.GetTransform();
        const std::vector<std::string> codes = {"en", "zh-Hans"};
        engine::Languages::LoadFromContent(codes);
        // English is chosen before the localization manager starts, so expected texts can be
        // written in English.
        engine::Languages::Active().Select("en");
        LocalizationManager::Init([] {});
        engine::Runtime::Frame(0.05);
        // Starts listening only after the first frame, so messages from the setup are not counted
        // as a test's own.
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            lines.emplace_back(m.text);
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
        PopOutLinks& links = PopOutLinks::Current();
        links.AddPackUnitToInventory = [this](const Items::ItemPackUnit& unit, bool refresh) {
            granted.push_back(unit);
            // Filled together with granted, so the same index in both vectors describes one grant.
            grantRefreshes.push_back(refresh);
        };
        _currencyView = &engine::Entity::Create("CurrencyView").AddComponent<CurrencyView>();
        _currencyView->changes = &currencyChanges;
        UIMessageCenter::Instance().AddReceiver(UIMessageCenter::OnCurrencyChanged, _currencyView,
                                                &CurrencyView::OnCurrencyChanged);
        links.PlayAddingEffect = [this](int count) { addingEffects.push_back(count); };
        // Compared at the time of the call, so a test can change collectedPlant to decide which
        // plant counts as collected.
        links.HasPlantCollectedBefore = [this](const std::string& plant) { return plant == collectedPlant; };
        // Makes a predictable name without the language tables: "Carrot" becomes "Plant Carrot".
        links.LocalizedPlantName = [](const std::string& plant) { return "Plant " + plant; };
        Items::ItemPackLinks::Current().SeedIcon = [](const std::string&) {
            // The same icon serves for whichever seed is asked for.
            return engine::Resources::Load<engine::VectorSprite>("art/scene/carrot");
        };
    }
    void TearDown() override {
        engine::Log::RemoveListener(_log);
        // The view must still be alive to be removed, so this comes before the scenes end.
        UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::OnCurrencyChanged, _currencyView,
                                                   &CurrencyView::OnCurrencyChanged);
        // These lambdas capture the fixture and would point to a dead object in the next test.
        PopOutLinks::Current() = {};
        Items::ItemPackLinks::Current() = {};
        engine::SceneManager::EndAll();
        QV::Brel::Core::BuildConfig::DestroySingleton();
        engine::Runtime::Reset();
        engine::Input::Reset();
        engine::Application::SetIsPlaying(false);
        engine::Content::UnmountAll();
    }

    static void Run(double seconds) {
        // The tolerance absorbs the rounding left by repeated subtraction, so Run(0.2) is 4 frames
        // and not 5.
        for (double left = seconds; left > 1e-9; left -= 0.05)
            engine::Runtime::Frame(0.05);
    }
    static void Back() {
        // Press and release each get a frame, 0.1 s in total, so the key is up again on return.
        engine::Input::KeyChanged(engine::Key::Escape, true);
        engine::Runtime::Frame(0.05);
        engine::Input::KeyChanged(engine::Key::Escape, false);
        engine::Runtime::Frame(0.05);
    }
    bool Logged(const std::string& part) const {
        // Matches a part of a message, so a test need not repeat its full wording.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    engine::Transform* _canvas = nullptr;
    std::string collectedPlant = "Carrot";
    std::vector<Items::ItemPackUnit> granted;
    std::vector<bool> grantRefreshes;
    std::vector<CurrencyChange> currencyChanges;
    std::vector<int> addingEffects;
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    CurrencyView* _currencyView = nullptr;
    int _log = -1;
};

} // namespace JX::Shell::PopOuts::Testing
