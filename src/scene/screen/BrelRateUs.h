#pragma once

namespace QV::Brel::Core::Utility {

/// The request to rate the game in the platform's store.
struct BrelRateUs {
    static void RequestRateUs();
};

} // namespace QV::Brel::Core::Utility
