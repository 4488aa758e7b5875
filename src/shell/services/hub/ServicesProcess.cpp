#include "shell/services/hub/ServicesProcess.h"

#include "shell/services/ads/AdmobConfig.h"
#include "shell/services/ads/AdsManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/services/analytics/Session.h"
#include "shell/services/cloud/CloudSaveManager.h"

namespace JX::Shell {

void ForgetServicesOfProcess() {
    CloudSaveManager::ShouldCleanCouldData = false;
    CloudSaveManager::IsReloadingAndLoadingCloudData = false;
    CloudSaveManager::CachedCloudData.clear();
    AdsManager::SetService(nullptr);
    AdmobConfig::ForceAdmobDebugDevicesToBeEEA = false;
    MyAnalyticsManager::ResetForNewProcess();
    Session::DestroySingleton();
}

} // namespace JX::Shell
