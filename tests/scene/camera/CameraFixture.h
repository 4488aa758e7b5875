/*
 * Sets up what the camera tests share: a scene loaded from the fixture folder, two watched
 * components, and a CameraLinks whose callbacks write into the fixture. The controller reaches the
 * rest of the game through those links, so a test sets the flags and finished guides first, calls
 * LoadScene, invokes sceneInitialized where it needs the start-up, and then reads `calls`. The
 * links are global and capture the fixture, so TearDown clears them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "framework/drag/QVDrag.h"
#include "framework/input/InputFixture.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "framework/kernel/SortedAction.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraLinks.h"
#include "scene/camera/CameraMovementContainer.h"
#include "scene/camera/ICameraBlocker.h"
#include "scene/camera/INavigable.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core::test {

/// A dragged object as the camera sees it: its own position.
class FixtureNavigable : public engine::Component, public INavigable {
public:
    static void Describe(engine::Type<FixtureNavigable>&) {}
    // Answers the interface with the component's own entity. The qualified name is needed: a plain
    // GetEntity() would call this override again without end.
    engine::Entity& GetEntity() const override { return Component::GetEntity(); }
    engine::Vector3 NaviReferencePosition() const override { return GetTransform().Position(); }
};

/// A box that the camera watches while a finger drags it, drawn in front of the floor; a touch on it pans nothing.
class FixtureDraggedBox : public engine::Component,
                          public INavigable,
                          public ICameraBlocker,
                          public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<FixtureDraggedBox>&) {}
    engine::Entity& GetEntity() const override { return Component::GetEntity(); }
    engine::Vector3 NaviReferencePosition() const override { return GetTransform().Position(); }
    int GetSortingLayerValue() override { return 100; }
    int GetOrderInLayer() override { return 0; }

private:
    // Needs a QVDrag on the same entity, as the result of the look-up is used without a check.
    void OnMade() override {
        auto& drag = *GetComponent<QVCommon::QVDrag>();
        drag.OnDragStart.Add(this, &FixtureDraggedBox::Started);
        drag.OnDragEnd.Add(this, &FixtureDraggedBox::Ended);
    }
    // Start and end of a drag have to stay a pair: a box left on the list would go on leading the
    // camera after the finger is gone.
    void Started(QVCommon::QVDrag&) { CameraController::AddDynamicTarget(*this); }
    void Ended(QVCommon::QVDrag&) { CameraController::RemoveDynamicTarget(*this); }
};

/// The camera fixture scene loaded with fingers fed through the host, the scene root's initialised step played by
/// the test, and every call the camera makes upwards written down.
class CameraFixture : public framework::test::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // Drops whatever is mounted first, so that paths can resolve to this fixture folder alone.
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/scene/camera");
        engine::InstallContentLayer();
        CameraLinks& links = CameraLinks::Current();
        // `links` refers to the global object, so this wipes what an earlier test may have left
        // there before the new callbacks go in.
        links = {};
        links.SceneInitializedList = [this] { return &sceneInitialized; };
        links.ToggleRoom = [this](engine::Component& room, bool active) {
            calls.push_back("room " + room.Name() + (active ? " on" : " off"));
        };
        links.ShouldPlayCamMovingDownAnim = [this] { return logoFlag; };
        links.ClearShouldPlayCamMovingDownAnim = [this] { logoFlag = false; };
        links.PlayStartAnim = [this] { calls.push_back("logo"); };
        links.ClearIsFirstTimeInThisSession = [this] { firstTimeInSession = false; };
        // " snap" is written down when asked for, so a test that expects "main buttons on" also
        // checks that no snap was requested.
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
        // Cleared before the base takes its part down, so nothing that runs during that can call
        // into the fixture.
        CameraLinks::Current() = {};
        InputFixture::TearDown();
        LayerMaskConstants::DestroySingleton();
        engine::Content::UnmountAll();
    }

    // Loads the scene and initialises the camera as the scene root does.
    CameraController& LoadScene() {
        // The frame after the load comes before the look-up, and Initialize comes last. The scene
        // must have a root named "Controller" that carries the component, since neither result is
        // checked.
        engine::SceneManager::Load("scenes/CameraFloor");
        Frame();
        CameraController& camera = *engine::SceneManager::Active().Find("Controller")->GetComponent<CameraController>();
        camera.Initialize();
        return camera;
    }
    // A path that is not in the scene is dereferenced as null, so tests name entities the scene
    // holds.
    static engine::Entity& Find(const char* path) { return *engine::SceneManager::Active().Find(path); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    // Lives as long as the fixture, not the scene: a test that loads twice and invokes it again
    // has to empty it in between.
    JX::FromBrel::Utils::SortedAction sceneInitialized;
    std::vector<std::string> calls;
    std::vector<int> finishedGuides;
    bool logoFlag = false;
    bool firstTimeInSession = true;
};

} // namespace QV::Brel::Core::test
