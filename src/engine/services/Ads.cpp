/*
 * Simulates an ad network locally: ads are loaded after a configurable answer, then shown as a
 * card with a countdown. One shared state holds the initialised flag, the failure switches and the
 * count of ads made. Initialize has to finish before Load can succeed, and Show starts a coroutine
 * that reports progress through the ad's events and pays the reward at the end.
 */
#include "engine/services/Ads.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceCard.h"

namespace engine::services {
namespace {

struct AdsRuntime {
    bool initialized = false;
    bool failToOpen = false;
    ServiceBehaviour behaviour;
    int served = 0;
};

AdsRuntime& Ads() {
    static AdsRuntime ads;
    return ads;
}

} // namespace

LocalAd::LocalAd(AdFormat format, std::string unitId) : _format(format), _unitId(std::move(unitId)) {
    // The count goes up before it is printed, so the first ad is number 1; the text reads the
    // member because the parameter has been moved from.
    _responseInfo = fmt::format("local ad {} for unit {}", ++Ads().served, _unitId);
}

LocalAd::~LocalAd() = default;

void LocalAd::Destroy() {
    _destroyed = true;
}

void LocalAd::Show(std::function<void(const AdReward&)> onReward) {
    if (!CanShow()) return;
    // Set before the coroutine starts, which then runs on with nobody awaiting it.
    _shown = true;
    Run(std::move(onReward)).Forget();
}

Task<void> LocalAd::Run(std::function<void(const AdReward&)> onReward) {
    // The ad outlives whoever let go of it while it shows.
    std::shared_ptr<LocalAd> self = shared_from_this();
    {
        // The card opens on the next frame, yet the ad stands in front from this call on.
        ServiceCard::Coming coming;
        co_await NextFrame();
    }
    // On this path neither Opened nor Closed is raised and the reward callback is not called.
    if (Ads().failToOpen || Ads().behaviour.Fail) {
        FailedToOpen.Raise(
            ServiceError(ServiceErrorKind::RequestFailed, ServiceErrorCode::NetworkError, "the ad could not be shown"));
        co_return;
    }
    bool rewarded = _format == AdFormat::Rewarded;
    ServiceCard& card = ServiceCard::Open("Advertisement", "");
    Ref<ServiceCard> cardRef(&card);
    // The card's callbacks hold the ad weakly, so a card that lingers does not keep it alive.
    std::weak_ptr<LocalAd> weak = self;
    card.AddButton("Close", [weak] {
        if (auto ad = weak.lock()) ad->_closedEarly = true;
    });
    card.SetOnFaceTapped([weak] {
        if (auto ad = weak.lock()) ad->Clicked.Raise();
    });
    Opened.Raise();
    ImpressionRecorded.Raise();
    // A local ad earns nothing.
    Paid.Raise(0.0, std::string());

    double start = Time::UnscaledTime();
    int shownSecond = -1;
    // The card can go away during any wait, so the reference is tested again each frame before the
    // card is touched.
    while (!_closedEarly && cardRef) {
        double left = Seconds - (Time::UnscaledTime() - start);
        if (left <= 0.0) break;
        // Rounded up, so 4.2 seconds left reads as 5 and the text never shows 0; the body is
        // rewritten only when this number changes.
        int second = static_cast<int>(std::ceil(left));
        if (second != shownSecond) {
            shownSecond = second;
            card.SetBody(rewarded ? fmt::format("Your reward comes in {} s.", second)
                                  : fmt::format("This ad closes in {} s.", second));
        }
        co_await NextFrame();
    }
    // Worked out before the card is closed, because it depends on the card still being there.
    // Closing early or losing the card forfeits the reward, which otherwise arrives before Closed.
    bool seen = !_closedEarly && cardRef;
    if (cardRef) cardRef->Close();
    if (seen && rewarded && onReward) onReward(AdReward{});
    Closed.Raise();
}

Task<std::vector<AdapterStatus>> AdNetwork::Initialize() {
    co_await AwaitAnswer(Ads().behaviour, "AdNetwork.Initialize");
    Ads().initialized = true;
    co_return std::vector<AdapterStatus>{{"LocalAds", "Ready"}};
}

bool AdNetwork::IsInitialized() {
    return Ads().initialized;
}

Task<std::shared_ptr<LocalAd>> AdNetwork::Load(std::string unitId, AdFormat format) {
    co_await AwaitAnswer(Ads().behaviour, "AdNetwork.Load");
    // Tested after the wait, so an Initialize that completes in the meantime is enough.
    if (!Ads().initialized)
        throw ServiceError(ServiceErrorKind::NotInitialized, ServiceErrorCode::Unknown,
                           "the ad network is not initialised");
    if (unitId.empty())
        throw ServiceError(ServiceErrorKind::RequestFailed, ServiceErrorCode::InvalidArgument, "no ad unit named");
    co_return std::make_shared<LocalAd>(format, std::move(unitId));
}

ServiceBehaviour& AdNetwork::Behaviour() {
    return Ads().behaviour;
}
bool& AdNetwork::FailToOpen() {
    return Ads().failToOpen;
}
void AdNetwork::Reset() {
    // Assigns over the same object, so references handed out by Behaviour and FailToOpen stay
    // valid and see the defaults; ad numbering starts again at 1.
    Ads() = AdsRuntime{};
}

} // namespace engine::services
