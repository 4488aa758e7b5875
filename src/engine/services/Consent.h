#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/services/ServiceBehaviour.h"

namespace engine::services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool TagForUnderAgeOfConsent = false;
    // Asks as if the device stood where consent is required; for testers.
    bool DebugGeographyEea = false;
    std::vector<std::string> TestDeviceIds;
};

/// Consent to personalised ads, played locally: the question is asked on a card where the device is treated as
/// needing it (the debug geography), and the answer is kept in the device's folder.
class Consent {
public:
    // Fails with ServiceError when the service is set to fail.
    static Task<void> RequestInfoUpdate(ConsentRequest request);
    // Shows the question when it is required and not yet answered; fails with ServiceError before an update.
    static Task<void> LoadAndShowFormIfRequired();
    static ConsentStatus Status();
    static bool PersonalisedAdsAllowed();

    static ServiceBehaviour& Behaviour();
    static void Reset();
};

} // namespace engine::services
