/*
 * Answers what offset from UTC a zone has at an instant or a wall-clock time. A zone without rules
 * returns its stored offset; one with rules asks the date library's tz database. Engine ticks
 * count from year 1, so they are shifted to 1970 on the way in, and the library's seconds become
 * ticks on the way out.
 */
#include "engine/core/time/TimeZone.h"

#include "engine/core/time/DateTime.h"

#include <chrono>
#include <date/tz.h>

namespace engine {

struct TimeZone::Rules {
    // Points into the library's database, which owns the zone.
    const date::time_zone* Zone;
};

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Ticks since 0001-01-01 as a duration since 1970, the epoch the tz database counts from.
Ticks SinceUnixEpoch(std::int64_t ticks) {
    return Ticks(ticks - DateTime::UnixEpochTicks);
}

TimeSpan ToSpan(std::chrono::seconds offset) {
    // One hour, 3600 s, becomes 36,000,000,000 ticks.
    return TimeSpan(offset.count() * TimeSpan::TicksPerSecond);
}

} // namespace

TimeZone::TimeZone(std::string name, TimeSpan fixed, std::shared_ptr<const Rules> rules)
    : _name(std::move(name)), _fixed(fixed), _rules(std::move(rules)) {}

TimeZone TimeZone::Utc() {
    return TimeZone("UTC", TimeSpan::Zero(), nullptr);
}

TimeZone TimeZone::Fixed(TimeSpan offset, std::string name) {
    return TimeZone(std::move(name), offset, nullptr);
}

std::optional<TimeZone> TimeZone::Find(std::string_view name) {
    try {
        const date::time_zone* zone = date::locate_zone(name);
        // The name comes from the database entry, not from the caller.
        return TimeZone(std::string(zone->name()), TimeSpan::Zero(), std::make_shared<const Rules>(Rules{zone}));
    } catch (const std::exception&) {
        // locate_zone throws for an unknown name; callers get an empty optional instead.
        return std::nullopt;
    }
}

TimeZone TimeZone::System() {
    try {
        const date::time_zone* zone = date::current_zone();
        return TimeZone(std::string(zone->name()), TimeSpan::Zero(), std::make_shared<const Rules>(Rules{zone}));
    } catch (const std::exception&) {
        return Utc();
    }
}

TimeSpan TimeZone::OffsetAtUtc(std::int64_t utcTicks) const {
    if (!_rules) return _fixed;
    const date::sys_time<Ticks> instant(SinceUnixEpoch(utcTicks));
    return ToSpan(_rules->Zone->get_info(instant).offset);
}

TimeSpan TimeZone::OffsetAtLocal(std::int64_t localTicks) const {
    if (!_rules) return _fixed;
    const date::local_time<Ticks> wallClock(SinceUnixEpoch(localTicks));
    // When Paris leaves summer time, 02:30 occurs at +2 h and again at +1 h; this returns +2 h.
    const date::local_info info = _rules->Zone->get_info(wallClock);
    // For an ambiguous or skipped time `first` is the offset before the change.
    return ToSpan(info.first.offset);
}

} // namespace engine
