#pragma once

namespace JX::Shell {

/// The toolkit's request for the store's rating; no native review flow is asked here, so it only says yes.
struct RateUs {
    static bool RequestRateUs() { return true; }
};

} // namespace JX::Shell
