#pragma once

namespace JX::Shell {

/// The switches that testers set on the QA page before the game loads; they hold for the rest of the process.
class TestModeManager {
public:
    // Counts every tutorial message as finished.
    static inline bool IgnoreGuide = false;
    // The game was started with --qa: the QA page opens without asking the test server.
    static inline bool ForcedByOption = false;
};

} // namespace JX::Shell
