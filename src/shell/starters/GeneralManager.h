#pragma once

#include <string_view>

namespace JX::Shell {

/// Brings the game's modules up once the player record is loaded: tables, the mixer, the tracker, analytics, the
/// scene's music, ads, the back key and the daily seeds, in that order.
class GeneralManager {
public:
    static constexpr std::string_view ClassName = "GeneralManager";

    static void Init();
};

} // namespace JX::Shell
