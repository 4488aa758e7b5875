/*
 * Forwards ad requests to the one shared service, but only when its state allows them.
 */
#include "shell/services/ads/AdsManager.h"

#include "shell/services/ads/AdMobService.h"

namespace JX::Shell {

void AdsManager::Initialize() {
    _adService = AdMobService::Create();
}

void AdsManager::TryLoad(AdsType type, AdLoadCallback callback) {
    // HasInitialized is tested separately because CanShowAd is also false before initialisation,
    // which alone would let the load through.
    if (!_adService || !_adService->HasInitialized() || _adService->CanShowAd(type)) return;
    _adService->Load(type, std::move(callback));
}

bool AdsManager::CanShowAd(AdsType type) {
    return _adService && _adService->CanShowAd(type);
}

void AdsManager::TryShow(AdsType type, AdShowCallback callback) {
    if (!CanShowAd(type)) return;
    _adService->Show(type, std::move(callback));
}

} // namespace JX::Shell
