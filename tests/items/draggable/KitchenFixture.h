#pragma once

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/drag/areas/QVPlane.h"
#include "framework/input/InputFixture.h"
#include "framework/kernel/Lg.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "items/frontplan/DraggableSortingLayerController.h"
#include "items/frontplan/ItemDraggableFrontPlan.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/SortingAlgo.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "support/GameContent.h"

namespace QV::Brel::Core::test {

/// The kitchen fixture scene, brought up as the scene root brings up its objects: the room initialises the tree
/// under it, and every item gets the drag plane and camera and joins the front plane. Fingers go through the host's
/// input; the camera shows 72 pixels a world unit round the origin.
class KitchenFixture : public framework::test::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        ::test::MountShippedContent({"/tests/fixtures/items/content"});
        engine::SceneManager::Load("scenes/Kitchen");
        Frame();
        frontPlan = Find("FrontPlan").GetComponent<ItemDraggableFrontPlan>().Get();
        room = Find("Room").GetComponent<SaveableObjectStatic>().Get();
        floor = Find("Room/Floor").GetComponent<ActionAreaAttach>().Get();
        top = Find("Room/Floor/Table/Top").GetComponent<ActionAreaAttach>().Get();
        cake = Find("Cake").GetComponent<ItemDraggable>().Get();
        room->Initialize();
        cake->Initialize();
        Activate(*cake);
        floor->ForceTriggerAction(cake, engine::Vector2(-3.0f, -3.4f));
    }
    void TearDown() override {
        InputFixture::TearDown();
        DraggableSortingLayerController::DestroySingleton();
        LayerMaskConstants::DestroySingleton();
        engine::Content::UnmountAll();
    }

    // What the scene root does for an item that comes to life during play.
    void Activate(ItemDraggable& item) {
        item.SetDragPlane(engine::Ref<QVCommon::QVPlane>(Find("DragPlane").GetComponent<QVCommon::QVPlane>()));
        item.SetDragCamera(engine::Ref<engine::Camera>(Find("Camera").GetComponent<engine::Camera>()));
        frontPlan->RegisterItemDraggable(item);
    }

    static engine::Entity& Find(const char* path) { return *engine::SceneManager::Active().Find(path); }
    static engine::Vector2 Pixel(float x, float y) { return {640.0f + 72.0f * x, 360.0f + 72.0f * y}; }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // A finger that presses at `from`, moves in even steps to `to` and stays there for a while.
    static void DragTo(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
        Down(0, from);
        for (int i = 1; i <= steps; ++i)
            Move(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Frames(60);
    }
    static bool Holds(const ActionAreaAttach& area, const ItemDraggable& item) {
        for (const auto& held : area.PossessedObjects())
            if (held.Get() == &item) return true;
        return false;
    }
    static bool Logged(const std::string& text) {
        for (const std::string& entry : JX::FromBrel::Utils::Lg::Instance().AllLogEntries())
            if (entry.find(text) != std::string::npos) return true;
        return false;
    }
    engine::Vector2 CakePixel() const {
        engine::Vector3 at = cake->GetTransform().Position();
        return Pixel(at.x, at.y + 0.45f);
    }

    ItemDraggableFrontPlan* frontPlan = nullptr;
    SaveableObjectStatic* room = nullptr;
    ActionAreaAttach* floor = nullptr;
    ActionAreaAttach* top = nullptr;
    ItemDraggable* cake = nullptr;
};

} // namespace QV::Brel::Core::test
