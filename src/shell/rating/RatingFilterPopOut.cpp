/*
 * Gates and runs a star prompt. ShouldPopOut consults the remote settings and the stored five-star
 * mark, while PopOut switches the page on without checking anything itself, so callers ask first.
 * A star click lights the stars and closes the prompt on the next frame. Five stars also store the
 * mark that makes ShouldPopOut refuse from then on.
 */
#include "shell/rating/RatingFilterPopOut.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/kernel/Lg.h"
#include "shell/base/StoredPrefs.h"
#include "shell/rating/RateUs.h"
#include "shell/services/config/RemoteConfigManager.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

void StarButton::Describe(engine::Type<StarButton>& type) {
    type.Field("Button", &StarButton::Button).Field("Fill", &StarButton::Fill);
}

void RatingFilterPopOut::Describe(engine::Type<RatingFilterPopOut>& type) {
    type.Base<engine::Component>()
        .Field("_windowPage", &RatingFilterPopOut::_windowPage)
        .Field("_stars", &RatingFilterPopOut::_stars);
}

bool RatingFilterPopOut::ShouldPopOut() {
    // Until the remote settings have been fetched the answer is no, without a log line.
    if (!RemoteConfigManager::HasSuccessfullyFetched()) return false;
    // A setting that is absent counts as off. When it is on, the presence of the stored key
    // decides, not its text.
    if (RemoteConfigManager::GetBool(std::string(RatingFilterEnabled), false))
        return !StoredPrefs::Store().HasKey(HasRatedFiveStars);
    Lg::Log(fmt::format("{} is {}", RatingFilterEnabled, "False"));
    return false;
}

void RatingFilterPopOut::PopOut() {
    if (_windowPage) _windowPage->SetActive(true);
}

void RatingFilterPopOut::OnEnable() {
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i].Button)
            _stars[i].Button->OnClick.Add(this, [this, order = static_cast<int>(i) + 1] { OnClickStar(order); });
}

void RatingFilterPopOut::OnDisable() {
    for (StarButton& star : _stars)
        if (star.Button) star.Button->OnClick.RemoveAll(this);
}

// The prompt goes on the next frame, so that the tapped star's own sound still finds it; a second tap meanwhile
// counts for nothing.
void RatingFilterPopOut::OnClickStar(int starOrder) {
    if (_closing) return;
    _closing = true;
    Lg::Log(fmt::format("send: user_reviewed - stars: {}", starOrder));
    // The star buttons send 1 and up; a zero or negative order closes the prompt with the fills
    // left as they are.
    if (starOrder <= 0) {
        CloseSoon();
        return;
    }
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i].Fill) _stars[i].Fill->SetActive(static_cast<int>(i) < starOrder);
    // This just schedules the closing, so the five-star steps below still run on a live prompt.
    CloseSoon();
    if (starOrder == 5) {
        StoredPrefs::Store().SetString(HasRatedFiveStars, "True");
        RateUs::RequestRateUs();
    }
}

void RatingFilterPopOut::Close() {
    engine::Runtime::Destroy(GetEntity());
}

void RatingFilterPopOut::CloseSoon() {
    FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [this] { Close(); });
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::StarButton)
ENGINE_REGISTER(JX::Shell::RatingFilterPopOut)
