#pragma once

#include "engine/core/time/TimeSpan.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime;

/// A time zone: a fixed offset, or a named zone of the system's tz database with its daylight-saving rules.
class TimeZone {
public:
    /// Coordinated universal time.
    static TimeZone Utc();
    /// Always the same offset from UTC, for tests and for a zone the player chose as an offset.
    static TimeZone Fixed(TimeSpan offset, std::string name = {});
    /// A zone of the tz database by its name ("Europe/Paris"), or nothing when the database has no such zone.
    static std::optional<TimeZone> Find(std::string_view name);
    /// The zone this machine is set to, UTC when that cannot be found.
    static TimeZone System();

    const std::string& Name() const { return _name; }
    /// The offset in force at a UTC instant (given as ticks since 0001-01-01).
    TimeSpan OffsetAtUtc(std::int64_t utcTicks) const;
    /// The offset for a wall-clock time of this zone; an ambiguous hour takes the earlier offset, a skipped one the
    /// offset before the change.
    TimeSpan OffsetAtLocal(std::int64_t localTicks) const;

private:
    struct Rules;
    TimeZone(std::string name, TimeSpan fixed, std::shared_ptr<const Rules> rules);

    std::string _name;
    TimeSpan _fixed;
    std::shared_ptr<const Rules> _rules;
};

} // namespace engine
