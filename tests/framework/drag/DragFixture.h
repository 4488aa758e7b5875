#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/drag/QVDragManager.h"
#include "framework/drag/areas/QVPlane.h"
#include "framework/input/InputFixture.h"
#include "framework/input/raycast/QVRaycastCamera.h"
#include "framework/input/raycast/QVRaycastReceiver.h"

namespace framework::test {

/// A camera at 72 pixels a world unit (100 pixels a centimetre), a 6 by 4 table plane round the origin, and a
/// crate at the origin that is dragged on it, its settings given before it is made.
class DragFixture : public InputFixture {
protected:
    using Strings = std::vector<std::string>;

    static engine::Vector2 Pixel(float x, float y) { return {640.0f + 72.0f * x, 360.0f + 72.0f * y}; }

    void MakeScene() {
        engine::Entity& camera = engine::Entity::Create("Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<QVCommon::QVRaycastCamera>().raycastMode = QVCommon::QVRaycastMode::Raycast2D;
        engine::Entity& table = engine::Entity::Create("Table");
        plane = &table.AddComponent<QVCommon::QVPlane>();
        plane->width = 6.0f;
        plane->height = 4.0f;
    }

    // Inactive until `configure` has set it up, so that it is made with those settings.
    template <class Configure>
    QVCommon::QVDrag2D& MakeCrate(Configure configure, const char* name = "Crate") {
        engine::Entity& crate = engine::Entity::Create(name);
        crate.SetActive(false);
        crate.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
        crate.AddComponent<QVCommon::QVRaycastReceiver>();
        auto& drag = crate.AddComponent<QVCommon::QVDrag2D>();
        drag.dragAreaController.fallbackPlane = engine::Ref<QVCommon::QVPlane>(plane);
        drag.dragAreaController.dragOnPlane = true;
        configure(crate, drag);
        crate.SetActive(true);
        Listen(drag);
        return drag;
    }

    void Listen(QVCommon::QVDrag& drag) {
        drag.OnDragStart.Add(nullptr, [this](QVCommon::QVDrag&) { log.push_back("start"); });
        drag.OnDragging.Add(nullptr, [this](QVCommon::QVDrag&) { ++dragging; });
        drag.OnDragEnd.Add(nullptr, [this](QVCommon::QVDrag&) { log.push_back("end"); });
    }

    static bool Listed(QVCommon::QVDrag& drag) {
        const auto& list = QVCommon::QVDragManager::Instance().ListQVUpdate();
        return std::find(list.begin(), list.end(), engine::Ref<QVCommon::QVDrag>(drag)) != list.end();
    }

    QVCommon::QVPlane* plane = nullptr;
    Strings log;
    int dragging = 0;
};

} // namespace framework::test
