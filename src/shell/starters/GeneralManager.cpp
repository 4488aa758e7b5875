#include "shell/starters/GeneralManager.h"

#include "scene/app/ApplicationTracker.h"
#include "shell/audio/BrelMusicManager.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/services/ads/AdsManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/starters/GameModuleLinks.h"

namespace JX::Shell {

void GeneralManager::Init() {
    GameModuleLinks& links = GameModuleLinks::Current();
    if (links.PreloadPlantTable) links.PreloadPlantTable();
    GameAudioLut::UpdateAudioMixState();
    QV::Brel::Core::ApplicationTracker::CreateSingleton();
    MyAnalyticsManager::Init();
    if (auto music = BrelMusicManager::Instance()) music->TryPlaySceneMusic();
    AdsManager::Initialize();
    BackButtonManager::Instance();
    // Last: the seeds are drawn for the day of the game clock, which the time step has set.
    if (links.RefreshDailySeedList) links.RefreshDailySeedList();
}

} // namespace JX::Shell
