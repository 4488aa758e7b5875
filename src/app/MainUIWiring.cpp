#include "app/MainUIWiring.h"

#include "engine/core/Scene.h"
#include "scene/camera/CameraLinks.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "shell/loading/SceneLoader.h"
#include "shell/mainui/MainUI.h"

namespace gorb {

void WireMainUI() {
    using JX::Shell::MainUI;
    using namespace QV::Brel::Core;
    SceneRootServices::Current().InitializeMainUI = [] {
        if (engine::Ref<MainUI> ui = MainUI::Instance()) ui->Init();
    };
    CameraLinks::Current().ToggleMainUIButtons = [](bool on, bool snap) {
        if (engine::Ref<MainUI> ui = MainUI::Instance()) ui->ToggleMainUIButtons(on, snap);
    };
    // Until the house designer comes into the home, the home is the scene whose root the home scene holds; the
    // active scene is no guide here, since a scene is made while the one before is still active.
    JX::Shell::MainUILinks::Current().IsHouseDesignerSceneCurrently = [] {
        const SceneRootServices& root = SceneRootServices::Current();
        if (root.HasHouseDesigner) return root.HasHouseDesigner();
        LocalSceneManager* manager = engine::SceneManager::FindFirst<LocalSceneManager>(true).Get();
        return manager && manager->GetEntity().GetScene().Name() == JX::Shell::SceneLoader::HomeScene;
    };
}

} // namespace gorb
