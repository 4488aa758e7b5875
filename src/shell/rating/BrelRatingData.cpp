/*
 * Answers the questions that decide whether a rating prompt may open, from the stored record and
 * the session's play time.
 */
#include "shell/rating/BrelRatingData.h"

#include "engine/reflect/Type.h"
#include "shell/services/analytics/Session.h"

namespace JX::Shell {

void BrelRatingData::Describe(engine::Type<BrelRatingData>& type) {
    type.Field("LastTimeSawPopOutData", &BrelRatingData::LastTimeSawPopOutData)
        .Field("HasRated5Stars", &BrelRatingData::HasRated5Stars);
}

bool BrelRatingData::HasSeenPopOutWithin30Days(engine::DateTime localNow) const {
    return (localNow - LastTimeSawPopOut()).Days() < 30;
}

bool BrelRatingData::IsFirstSession() {
    return Session::IsFirstSession();
}

bool BrelRatingData::PlayerPlayedTimeEnough(engine::TimeSpan totalPlayedTime) {
    // The division drops a started minute: 15 minutes 59 seconds counts as 15 and fails, while 16
    // minutes passes.
    return totalPlayedTime.Ticks() / engine::TimeSpan::TicksPerMinute > 15;
}

bool BrelRatingData::PlayerPlayedTimeEnough() {
    return PlayerPlayedTimeEnough(Session::Instance().TotalPlayedTime());
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::BrelRatingData)
