#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "farm/WalletFixture.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/plants/PlantLut.h"
#include "farm/scene/FarmManager.h"
#include "farm/ui/FarmUI.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/services/RealTime.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"

namespace MyGame::Farm::test {

/// The farm UI over one plot that a farm manager has selected, on the game's content and a player record, with a
/// game clock the test moves by hand.
class FarmUIFixture : public Wallet::test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        SetClock(0.0);
        // The game's sounds, rendered beside the test program, and the fixture's plot.
        engine::Content::Mount(::test::RenderedContent());
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/ui");
        engine::InstallAudioAssets();
        engine::Languages::LoadFromContent(std::vector<std::string>{"en", "zh-Hans"});
        // The guide speaks on a canvas of its own, as under the main UI.
        engine::Entity& canvas =
            engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>().SetSortOrder(6);
        engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/guide/DialogLayer"), &canvas);
        _manager = engine::Entity::Create("FarmManager").AddComponent<FarmManager>();
        _plot = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/TestPlot"))
                    .GetComponent<PlantLand>();
        Frames(1);
    }
    void TearDown() override {
        FarmUI::DestroySingleton();
        PlantLut::DestroySingleton();
        WalletFixture::TearDown();
    }

    // Seconds of game time since the fixture's start.
    static void SetClock(double seconds) {
        JX::Shell::ServicesTest::SetRealTimeSource([seconds] { return seconds; });
    }
    static void FinishGuides(std::initializer_list<JX::Shell::GuideMessage> messages) {
        for (JX::Shell::GuideMessage message : messages)
            JX::Shell::GuideManager::TryMarkGuideComplete(message);
    }

    // Sows the plot with a record of its own in the saved list.
    Data::LandData& Sow(const std::string& plant, bool watered, float humidity, float health) {
        Data::LandData data = PlantDataHelper::CreateNewPlantData(Plot().CurrentLandID(), plant);
        data.HasBeenWatered = watered;
        data.Humidity = humidity;
        data.Health = health;
        Record().UserPlantData.PlantsData.push_back(data);
        Plot().SetLandData(data);
        return Record().UserPlantData.PlantsData.back();
    }
    void Select() { _manager->HandlerOnFocus(&Plot()); }
    FarmUI& UI() {
        if (!_ui) _ui = FarmUI::Instance();
        return *_ui;
    }
    // Shows the farm UI for the plot in the state its graph would report.
    void ShowIn(PlantState state) {
        Plot().CurrentState = state;
        UI().Show(Plot());
    }
    engine::Entity& Find(const std::string& path) {
        engine::Entity* found = UI().GetEntity().Find(path);
        if (!found) throw std::runtime_error("no " + path + " in the farm UI");
        return *found;
    }
    template <class T>
    T& Get(const std::string& path) {
        return *Find(path).GetComponent<T>();
    }

    PlantLand& Plot() { return *_plot; }
    FarmManager& Manager() { return *_manager; }

    engine::Ref<FarmManager> _manager;
    engine::Ref<PlantLand> _plot;
    engine::Ref<FarmUI> _ui;
};

} // namespace MyGame::Farm::test
