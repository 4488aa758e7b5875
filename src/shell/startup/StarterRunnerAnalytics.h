#pragma once

#include <array>
#include <string>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// How the network-time step ended.
enum class SyncResult { None = 0, Success = 1, FailedAndUseLocalUtcTime = 2, FailedBecauseOfException = 3 };
constexpr auto Describe(SyncResult) {
    using E = engine::EnumName<SyncResult>;
    return std::array{E{SyncResult::None, "None"}, E{SyncResult::Success, "Success"},
                      E{SyncResult::FailedAndUseLocalUtcTime, "FailedAndUseLocalUtcTime"},
                      E{SyncResult::FailedBecauseOfException, "FailedBecauseOfException"}};
}

/// What the start-up steps found out, kept for the whole process so the start events can report it after a reload.
struct StarterRunnerAnalytics {
    // -1 until the age survey is answered in this process.
    static inline int UserAge = -1;
    static inline SyncResult SyncInternetResult = SyncResult::None;
    // Whole seconds.
    static inline int SyncInternetTimeCost = 0;
    static inline std::string GoogleUmpInfo = "Not Triggered";

    // Back to the values of a fresh process.
    static void Reset() {
        UserAge = -1;
        SyncInternetResult = SyncResult::None;
        SyncInternetTimeCost = 0;
        GoogleUmpInfo = "Not Triggered";
    }
};

} // namespace JX::Shell
