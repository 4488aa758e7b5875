#include "app/SceneLoadingWiring.h"

#include "scene/app/AppShellLinks.h"
#include "scene/root/SceneRootServices.h"
#include "shell/audio/BrelMusicManager.h"
#include "shell/loading/SceneLoader.h"

namespace gorb {

void WireSceneLoading() {
    QV::Brel::Core::AppShellLinks::Current().IsSceneLoading = [] { return JX::Shell::SceneLoader::IsLoading(); };
    // A scene that places no music manager of its own gets one from its template, which starts the music.
    QV::Brel::Core::SceneRootServices::Current().EnsureSceneMusic = [] { JX::Shell::BrelMusicManager::Instance(); };
}

} // namespace gorb
