#include "app/SceneLayerWiring.h"

#include "engine/core/Entity.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/camera/CameraLinks.h"
#include "scene/rendering/ProjectLayers.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/SaveableObject.h"
#include "shell/clock/time/GameTimeManager.h"

namespace gorb {

void WireSceneLayer() {
    using namespace QV::Brel::Core;
    ProjectLayers::ApplyLayerCollisions();
    // A save while the root reads its rows back would write a half-loaded scene.
    AppShellLinks::Current().IsSceneLoading = [] { return LocalSceneManager::NSSIsLoading(); };
    AppShellLinks::Current().GameTimeNow = [] { return JX::Shell::GameTimeManager::Now(); };

    CameraLinks& camera = CameraLinks::Current();
    camera.SceneInitializedList = [] { return LocalSceneManager::StaticSceneInitializedList(); };
    // Content may name any component of the room; its saveable object is what comes into play.
    camera.ToggleRoom = [](engine::Component& room, bool active) {
        SaveableObject* object = dynamic_cast<SaveableObject*>(&room);
        if (!object) object = room.GetEntity().GetComponent<SaveableObject>().Get();
        if (object) object->ToggleObject(active ? ObjectState::Active : ObjectState::InActive, true);
    };
    camera.ClearIsFirstTimeInThisSession = [] { ApplicationTracker::IsFirstTimeInThisSession = false; };

    SceneRootServices& root = SceneRootServices::Current();
    root.LaunchedFromStart = [] { return ApplicationTracker::LaunchedFromStart(); };
    root.MakeApplicationTracker = [] { ApplicationTracker::Instance(); };
}

} // namespace gorb
