#include "app/SceneLoadingWiring.h"

#include "scene/app/AppShellLinks.h"
#include "scene/root/SceneRootServices.h"
#include "shell/audio/BrelMusicManager.h"
#include "shell/loading/SceneLoader.h"

namespace gorb {

void WireSceneLoading() {
    // Runs after the scene layer's wiring, whose answer (the root reading its rows) still counts.
    QV::Brel::Core::AppShellLinks& shell = QV::Brel::Core::AppShellLinks::Current();
    shell.IsSceneLoading = [rootIsLoading = shell.IsSceneLoading] {
        return JX::Shell::SceneLoader::IsLoading() || (rootIsLoading && rootIsLoading());
    };
    // A scene that places no music manager of its own gets one from its template, which starts the music.
    QV::Brel::Core::SceneRootServices::Current().EnsureSceneMusic = [] { JX::Shell::BrelMusicManager::Instance(); };
}

} // namespace gorb
