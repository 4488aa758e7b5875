/*
 * Lists the reasons for a save and pairs each with its text for reflection, so a new reason needs
 * an entry in both the enum and the table.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// Why a save runs; the player record keeps the name of the last one.
enum class SavePoint {
    // The numbers are written out, so adding or moving an entry does not shift the others.
    QuitApp = 2,
    PauseApp = 3,
    SwitchScene = 4,
    ShopPurchase = 5,
    LoginAccountAndOverrideLocal = 6,
    LoginAccountAndForceOverrideCloud = 7,
};
constexpr auto Describe(SavePoint) {
    using E = engine::EnumName<SavePoint>;
    return std::array{E{SavePoint::QuitApp, "QuitApp"},
                      E{SavePoint::PauseApp, "PauseApp"},
                      E{SavePoint::SwitchScene, "SwitchScene"},
                      E{SavePoint::ShopPurchase, "ShopPurchase"},
                      E{SavePoint::LoginAccountAndOverrideLocal, "LoginAccountAndOverrideLocal"},
                      E{SavePoint::LoginAccountAndForceOverrideCloud, "LoginAccountAndForceOverrideCloud"}};
}

} // namespace QV::Brel::Core
