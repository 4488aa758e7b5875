#include "app/PlayerRecordWiring.h"

#include "app/GameConfig.h"
#include "scene/app/AppShellLinks.h"
#include "scene/root/SceneRootServices.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/data/GeneralSaveDataRow.h"

namespace gorb {

void WirePlayerRecord() {
    using JX::Data::GeneralDataManager;
    QV::Brel::Core::AppShellLinks& shell = QV::Brel::Core::AppShellLinks::Current();
    shell.HadDataLoaded = [] { return GeneralDataManager::HadDataLoaded; };
    shell.SaveAllData = [](bool toCloud, QV::Brel::Core::SavePoint savePoint) {
        GeneralDataManager::SaveAllData(toCloud, savePoint);
    };
    QV::Brel::Core::SceneRootServices::Current().LoadPlayerRecord = [] { GeneralDataManager::LoadData(); };
}

void UseSavePassword(const GameConfig& config) {
    if (!config.SavePassword.empty()) JX::Data::GeneralSaveDataRow::SetPassword(config.SavePassword);
}

} // namespace gorb
