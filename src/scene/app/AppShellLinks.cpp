/*
 * Provides the one shared set of shell hooks and falls back to the device clock.
 */
#include "scene/app/AppShellLinks.h"

#include "engine/core/time/Clock.h"

namespace QV::Brel::Core {

AppShellLinks& AppShellLinks::Current() {
    static AppShellLinks links;
    return links;
}

engine::DateTime AppShellLinks::Now() const {
    return GameTimeNow ? GameTimeNow() : engine::Clock::Now();
}

} // namespace QV::Brel::Core
