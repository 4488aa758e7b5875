/*
 * Keeps one ad loaded ahead and replaces it after use. Load drops the held ad and starts an
 * asynchronous request, whose answer is stored by OnLoaded or reported as a failure. A derived
 * Show calls AttachShowEvents before showing; closing or failing to open then reports the result
 * and loads again. The handler must be owned by a shared_ptr, because a late answer uses a weak
 * pointer to learn whether it still exists.
 */
#include "shell/services/ads/AdMobHandlerBase.h"

#include <exception>
#include <fmt/format.h>

#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

namespace services = engine::services;
using QV::Brel::Core::GameLogger;

namespace {

constexpr std::string_view Tag = "AdMobHandler";

engine::Task<void> LoadAd(std::weak_ptr<AdMobHandlerBase> handler, std::string unitId, services::AdFormat format,
                          std::function<void(std::shared_ptr<services::LocalAd>, std::string)> done) {
    std::shared_ptr<services::LocalAd> ad;
    std::string error;
    try {
        ad = co_await services::AdNetwork::Load(std::move(unitId), format);
    } catch (const std::exception& failure) {
        // A failure travels on as a null ad with its text, so both outcomes reach the same
        // callback.
        error = failure.what();
    }
    // The callback captures a bare pointer to the handler, so it must not be called once the
    // handler is gone.
    if (!handler.lock()) co_return;
    done(std::move(ad), std::move(error));
}

} // namespace

AdMobHandlerBase::AdMobHandlerBase(std::string adUnitId, services::AdFormat format, const Lines& lines)
    : _adUnitId(std::move(adUnitId)), _format(format), _lines(lines) {}

bool AdMobHandlerBase::CanShowAd() const {
    return _ad && _ad->CanShow();
}

void AdMobHandlerBase::Load(AdLoadCallback callback) {
    // The old ad goes before the request starts, so CanShowAd is false until the new one arrives.
    if (_ad) {
        _ad->Destroy();
        _ad.reset();
    }
    int generation = ++_loadGeneration;
    std::weak_ptr<AdMobHandlerBase> weak = weak_from_this();
    LoadAd(
        weak, _adUnitId, _format,
        [this, generation, callback = std::move(callback)](std::shared_ptr<services::LocalAd> ad, std::string error) {
            // If a second Load raises the count to 2 while load 1 is pending, answer 1 no longer
            // matches: its ad is destroyed and its callback is not called.
            if (generation != _loadGeneration) {
                if (ad) ad->Destroy();
                return;
            }
            if (!ad) {
                GameLogger::LogError(Tag, fmt::format(fmt::runtime(_lines.LoadFailure), error));
                if (callback) callback(AdLoadResult::Failed);
                return;
            }
            OnLoaded(std::move(ad), callback);
        })
        .Forget();
}

void AdMobHandlerBase::OnLoaded(std::shared_ptr<services::LocalAd> ad, AdLoadCallback callback) {
    GameLogger::Log(Tag, fmt::format(fmt::runtime(_lines.Loaded), ad->ResponseInfo()));
    // Stored before the callback runs, so the callback already finds the new ad in place.
    _ad = std::move(ad);
    if (callback) callback(AdLoadResult::Successful);
}

void AdMobHandlerBase::AttachShowEvents(AdShowCallback callback, std::function<AdShowResult()> closedResult) {
    // Requires a loaded ad; the Show methods check CanShowAd before coming here.
    services::LocalAd& ad = *_ad;
    std::weak_ptr<AdMobHandlerBase> weak = weak_from_this();
    const Lines& lines = _lines;
    ad.Paid.Add(nullptr, [&lines](double value, const std::string& currency) {
        GameLogger::Log(Tag, fmt::format(fmt::runtime(lines.Paid), value, currency));
    });
    ad.ImpressionRecorded.Add(nullptr, [&lines] { GameLogger::Log(Tag, lines.Impression); });
    ad.Clicked.Add(nullptr, [&lines] { GameLogger::Log(Tag, lines.Clicked); });
    ad.Opened.Add(nullptr, [&lines] { GameLogger::Log(Tag, lines.Opened); });
    // The ad is destroyed inside its own closed step, by the load of the next one.
    ad.Closed.Add(nullptr, [weak, &lines, callback, closedResult] {
        GameLogger::Log(Tag, lines.Closed);
        // Locked before the callback, so a callback that releases the handler cannot end it before
        // the reload below.
        std::shared_ptr<AdMobHandlerBase> handler = weak.lock();
        if (callback) callback(closedResult());
        if (handler) handler->Load(nullptr);
    });
    ad.FailedToOpen.Add(nullptr, [weak, &lines, callback](const services::ServiceError& error) {
        GameLogger::LogError(Tag, fmt::format(fmt::runtime(lines.OpenFailure), error.what()));
        std::shared_ptr<AdMobHandlerBase> handler = weak.lock();
        if (callback) callback(AdShowResult::Failed);
        if (handler) handler->Load(nullptr);
    });
}

} // namespace JX::Shell
