#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/services/ServiceBehaviour.h"
#include "engine/services/ServiceError.h"

namespace engine::services {

enum class AdFormat { Interstitial, Rewarded };

struct AdapterStatus {
    std::string Name;
    std::string State;
};

struct AdReward {
    int Amount = 1;
    std::string Type = "reward";
};

/// One loaded ad: a five-second card of our own. A rewarded one seen to the end rewards and closes; closed early
/// it does not reward. Events come in the order a real ad gives them; it may be destroyed inside its own Closed.
class LocalAd : public std::enable_shared_from_this<LocalAd> {
public:
    static constexpr float Seconds = 5.0f;

    LocalAd(AdFormat format, std::string unitId);
    ~LocalAd();

    AdFormat Format() const { return _format; }
    const std::string& ResponseInfo() const { return _responseInfo; }
    bool CanShow() const { return !_shown && !_destroyed; }
    // `onReward` runs when a rewarded ad was seen to the end, before Closed.
    void Show(std::function<void(const AdReward&)> onReward = {});
    void Destroy();

    Event<double, const std::string&> Paid;
    Event<> ImpressionRecorded;
    Event<> Clicked;
    Event<> Opened;
    Event<> Closed;
    Event<const ServiceError&> FailedToOpen;

private:
    Task<void> Run(std::function<void(const AdReward&)> onReward);

    AdFormat _format;
    std::string _unitId;
    std::string _responseInfo;
    bool _shown = false;
    bool _destroyed = false;
    bool _closedEarly = false;
};

/// The ad network of this process, played locally: no request leaves the computer.
class AdNetwork {
public:
    static Task<std::vector<AdapterStatus>> Initialize();
    static bool IsInitialized();
    // Fails with ServiceError when the network is set to fail or the unit id is empty.
    static Task<std::shared_ptr<LocalAd>> Load(std::string unitId, AdFormat format);

    static ServiceBehaviour& Behaviour();
    // Ads shown from now on fail to open, for tests.
    static bool& FailToOpen();
    static void Reset();
};

} // namespace engine::services
