/*
 * Starts the ad network and routes load and show requests to the handler of the requested ad type.
 * Create hands back the service at once while a detached coroutine waits for the network, so the
 * handlers stay null until that answer arrives. Load and Show do nothing for a null handler, and
 * their callback is then not called. AdsManager checks the state before it forwards a request.
 */
#include "shell/services/ads/AdMobService.h"

#include <exception>

#include "engine/async/Task.h"
#include "engine/core/Runtime.h"
#include "engine/services/Ads.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/ads/AdMobInterstitialHandler.h"
#include "shell/services/ads/AdMobRewardHandler.h"
#include "shell/services/ads/AdmobConfig.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

namespace {

// The weak pointer keeps the wait from prolonging the service's life. Both parameters are taken by
// value because the coroutine can outlive the call that started it.
engine::Task<void> InitializeNetwork(std::weak_ptr<AdMobService> service, std::function<void(AdMobService&)> done) {
    std::vector<services::AdapterStatus> adapters;
    try {
        adapters = co_await services::AdNetwork::Initialize();
    } catch (const std::exception& error) {
        // After a failed start `done` is not called, so HasInitialized stays false for this
        // service.
        GameLogger::LogException(error);
        co_return;
    }
    for (const services::AdapterStatus& adapter : adapters)
        GameLogger::Log(AdMobService::ClassName, "Adapter: " + adapter.Name + " is initialized. " + adapter.State);
    // A service replaced meanwhile is gone; its answer is not wanted.
    if (std::shared_ptr<AdMobService> alive = service.lock()) done(*alive);
}

} // namespace

std::shared_ptr<AdMobService> AdMobService::Create() {
    std::shared_ptr<AdMobService> service(new AdMobService());
    // The local network answers on the main thread already.
    GameLogger::Log(ClassName, "Start Initializing AdMobService");
    InitializeNetwork(service, [](AdMobService& self) { self.OnInitializationComplete(); }).Forget();
    return service;
}

void AdMobService::OnInitializationComplete() {
    const AdmobConfig& config = AdmobConfig::Instance();
    _interstitialHandler = std::make_shared<AdMobInterstitialHandler>(config.InterstitialId());
    _rewardHandler = std::make_shared<AdMobRewardHandler>(config.RewardVideoId());
    GameLogger::Log(ClassName, "AdMob Initialization complete");
    // Set last, so a true flag means that both handlers exist.
    _hasInitialized = true;
}

// The pointer is borrowed from the service. It is null before initialisation and for a value
// outside the enum.
IAdUnit* AdMobService::HandlerOf(AdsType type) const {
    switch (type) {
    case AdsType::Interstitial: return _interstitialHandler.get();
    case AdsType::Reward: return _rewardHandler.get();
    }
    return nullptr;
}

bool AdMobService::CanShowAd(AdsType type) const {
    if (!_hasInitialized) {
        GameLogger::Log(ClassName, "AdMobService is not initialized");
        return false;
    }
    // The switch is consulted only in the editor; elsewhere the handler alone decides.
    if (engine::Application::IsEditor() && !AdmobConfig::Instance().TestModeCanShowAds) {
        GameLogger::LogError(ClassName, "Admob Config TestModeCanShowAds is false");
        return false;
    }
    IAdUnit* handler = HandlerOf(type);
    return handler && handler->CanShowAd();
}

void AdMobService::Load(AdsType type, AdLoadCallback callback) {
    if (IAdUnit* handler = HandlerOf(type)) handler->Load(std::move(callback));
}

void AdMobService::Show(AdsType type, AdShowCallback callback) {
    if (IAdUnit* handler = HandlerOf(type)) handler->Show(std::move(callback));
}

} // namespace JX::Shell
