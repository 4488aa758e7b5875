#pragma once

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "framework/input/InputFixture.h"
#include "framework/kernel/SortedAction.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraLinks.h"
#include "scene/camera/CameraMovementContainer.h"
#include "scene/camera/INavigable.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core::test {

/// A dragged object as the camera sees it: its own position.
class FixtureNavigable : public engine::Component, public INavigable {
public:
    static void Describe(engine::Type<FixtureNavigable>&) {}
    engine::Entity& GetEntity() const override { return Component::GetEntity(); }
    engine::Vector3 NaviReferencePosition() const override { return GetTransform().Position(); }
};

/// The camera fixture scene loaded with fingers fed through the host, the scene root's initialised step played by
/// the test, and every call the camera makes upwards written down.
class CameraFixture : public framework::test::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/scene/camera");
        engine::InstallContentLayer();
        CameraLinks& links = CameraLinks::Current();
        links = {};
        links.SceneInitializedList = [this] { return &sceneInitialized; };
        links.ToggleRoom = [this](engine::Component& room, bool active) {
            calls.push_back("room " + room.Name() + (active ? " on" : " off"));
        };
        links.ShouldPlayCamMovingDownAnim = [this] { return logoFlag; };
        links.ClearShouldPlayCamMovingDownAnim = [this] { logoFlag = false; };
        links.PlayStartAnim = [this] { calls.push_back("logo"); };
        links.ClearIsFirstTimeInThisSession = [this] { firstTimeInSession = false; };
        links.ToggleMainUIButtons = [this](bool on, bool snap) {
            calls.push_back(std::string("main buttons ") + (on ? "on" : "off") + (snap ? " snap" : ""));
        };
        links.HasCompleteGuide = [this](int step) {
            return std::find(finishedGuides.begin(), finishedGuides.end(), step) != finishedGuides.end();
        };
        links.ShowGuideDialog = [this](int step) { calls.push_back("guide " + std::to_string(step)); };
        links.CheckDailyReward = [this](bool force) { calls.push_back(force ? "daily forced" : "daily"); };
    }
    void TearDown() override {
        CameraLinks::Current() = {};
        InputFixture::TearDown();
        LayerMaskConstants::DestroySingleton();
        engine::Content::UnmountAll();
    }

    // Loads the scene and initialises the camera as the scene root does.
    CameraController& LoadScene() {
        engine::SceneManager::Load("scenes/CameraFloor");
        Frame();
        CameraController& camera = *engine::SceneManager::Active().Find("Controller")->GetComponent<CameraController>();
        camera.Initialize();
        return camera;
    }
    static engine::Entity& Find(const char* path) { return *engine::SceneManager::Active().Find(path); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    JX::FromBrel::Utils::SortedAction sceneInitialized;
    std::vector<std::string> calls;
    std::vector<int> finishedGuides;
    bool logoFlag = false;
    bool firstTimeInSession = true;
};

} // namespace QV::Brel::Core::test
