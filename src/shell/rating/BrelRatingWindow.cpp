/*
 * Decides whether the five-star prompt may open, opens it and records the outcome. TryToShow loads
 * the stored record into the static _brelRating, tests it and hands over to the window instance,
 * which triggers the animation and saves the time of showing. A star click lights the stars, saves
 * a five-star answer and closes the window after a delay. The window's methods write the static
 * record back whole, so it must be loaded before they run, as TryToShow does; otherwise defaults
 * would replace what was stored.
 */
#include "shell/rating/BrelRatingWindow.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/RoutineExtensions.h"
#include "scene/app/CoreMessageCenter.h"
#include "scene/kernel/BuildConfig.h"
#include "scene/kernel/GameLogger.h"
#include "scene/screen/BrelRateUs.h"
#include "scene/ui/BrelPopUp.h"
#include "shell/base/StoredPrefs.h"
#include "shell/clock/time/GameTimeManager.h"

namespace JX::Shell {

using QV::Brel::Core::GameLogger;

void RatingStar::Describe(engine::Type<RatingStar>& type) {
    type.Field("StarButton", &RatingStar::StarButton).Field("Fill", &RatingStar::Fill);
}

void BrelRatingWindow::Describe(engine::Type<BrelRatingWindow>& type) {
    type.Base<engine::Component>()
        .Field("_stars", &BrelRatingWindow::_stars)
        .Field("_popupAnimator", &BrelRatingWindow::_popupAnimator);
}

bool BrelRatingWindow::LeaveSceneRule(const BrelRatingData& data, bool isFirstSession, engine::DateTime localNow,
                                      bool playedTimeEnough) {
    // All four conditions must hold together. A prompt opened 29 days ago still blocks, whatever
    // the play time; at 30 days that condition lifts.
    return !isFirstSession && !data.HasSeenPopOutWithin30Days(localNow) && playedTimeEnough && !data.HasRated5Stars;
}

std::string BrelRatingWindow::Facts(const BrelRatingData& data) {
    auto text = [](bool fact) { return fact ? "True" : "False"; };
    return fmt::format("HasRated5Stars = {}, ", text(data.HasRated5Stars)) +
           fmt::format("IsFirstSession = {}, ", text(BrelRatingData::IsFirstSession())) +
           fmt::format("HasSeenPopOutWithin30Days = {}, ",
                       text(data.HasSeenPopOutWithin30Days(GameTimeManager::DeviceNow()))) +
           fmt::format("PlayerPlayedTimeEnough = {} ", text(BrelRatingData::PlayerPlayedTimeEnough()));
}

bool BrelRatingWindow::TryToShow(TriggerWhen) {
    if (QV::Brel::Core::BuildConfig::Instance().IsCurrentPlatformAndroid()) return false;
    // Read again from the preferences at each attempt, replacing the copy that the window later
    // edits and saves.
    _brelRating = GetBrelRatingData();
    if (LeaveSceneRule(_brelRating, BrelRatingData::IsFirstSession(), GameTimeManager::DeviceNow(),
                       BrelRatingData::PlayerPlayedTimeEnough())) {
        // Without a window instance nothing is stamped or saved, so a later attempt is judged on
        // the same record.
        if (engine::Ref<BrelRatingWindow> window = Instance()) {
            window->PopOutRatingWindow();
            return true;
        }
        return false;
    }
    // Tells which condition refused; when the prompt does open, PopOutRatingWindow logs the same
    // facts instead.
    GameLogger::Log(ClassName, Facts(_brelRating));
    return false;
}

BrelRatingData BrelRatingWindow::GetBrelRatingData() {
    engine::Preferences& prefs = StoredPrefs::Store();
    if (prefs.HasKey(BrelRatingDataKey)) {
        const std::string stored = prefs.GetString(BrelRatingDataKey);
        try {
            BrelRatingData data;
            // A stored null reads as nothing: a fresh record, not stored.
            if (stored == "null") return data;
            engine::Serialize::FromJson(stored, data, BrelRatingDataKey, false);
            return data;
        } catch (const std::exception&) {
            // After an unreadable record is logged, control falls through to the code below, which
            // overwrites it with a fresh one.
            GameLogger::LogError(ClassName, "Loading RunningActivity failed. Reset. " + stored);
        }
    }
    BrelRatingData fresh;
    SaveData(fresh);
    return fresh;
}

void BrelRatingWindow::SaveData(const BrelRatingData& data) {
    StoredPrefs::Store().SetString(BrelRatingDataKey, engine::Serialize::ToJson(data));
}

void BrelRatingWindow::OnEnable() {
    QV::Brel::Core::CoreMessageCenter::Instance().AddReceiver(QV::Brel::Core::CoreMessageCenter::AppEscape, this,
                                                              &BrelRatingWindow::HandleAppEscape);
    QV::Brel::Core::UI::BrelPopUp::Instance().Add(std::string(ClassName));
    // The star's value is captured by copy, one above its index: the first star, at index 0,
    // reports 1.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i].StarButton)
            _stars[i].StarButton->OnClick.Add(this, [this, value = static_cast<int>(i) + 1] { OnClickStar(value); });
}

void BrelRatingWindow::OnDisable() {
    QV::Brel::Core::CoreMessageCenter::Instance().RemoveReceiver(QV::Brel::Core::CoreMessageCenter::AppEscape, this,
                                                                 &BrelRatingWindow::HandleAppEscape);
    QV::Brel::Core::UI::BrelPopUp::Instance().Remove(ClassName);
    for (RatingStar& star : _stars)
        if (star.StarButton) star.StarButton->OnClick.RemoveAll(this);
}

void BrelRatingWindow::PopOutRatingWindow() {
    // Logged before the new time is set, so the 30-day fact still describes the previous showing.
    GameLogger::Log(ClassName, Facts(_brelRating));
    if (_popupAnimator) _popupAnimator->SetTrigger(TriggerShow);
    // Taken from the same device clock that TryToShow passes to the rule, so both sides of the
    // 30-day difference agree.
    _brelRating.LastTimeSawPopOutData = GameTimeManager::DeviceNow().Ticks();
    SaveData(_brelRating);
}

void BrelRatingWindow::OnClickStar(int value) {
    // The first click decides; further clicks during the one-second delay are dropped.
    if (!_isInteractable) return;
    _isInteractable = false;
    // A value of 3 switches on the fills at indexes 0 to 2 and switches off the rest.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i].Fill) _stars[i].Fill->SetActive(static_cast<int>(i) < value);
    if (value == 5) {
        _brelRating.HasRated5Stars = true;
        // Saved at once rather than after the delay, so the answer is kept even if the escape
        // message closes the window first.
        SaveData(_brelRating);
        FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, 1.0f, [this] {
            Close();
            QV::Brel::Core::Utility::BrelRateUs::RequestRateUs();
        });
    } else {
        FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, 1.0f, [this] { Close(); });
    }
}

void BrelRatingWindow::Close() {
    engine::Runtime::Destroy(GetEntity());
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RatingStar)
ENGINE_REGISTER(JX::Shell::BrelRatingWindow)
