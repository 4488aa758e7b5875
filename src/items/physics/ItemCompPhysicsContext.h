#pragma once

#include <string_view>

namespace engine {
class Entity;
}

namespace QV::Brel::Core {

/// The graph variables on an item through which its graphs switch the arrival push or the throw off, once or for
/// good.
struct ItemCompPhysicsContext {
    static constexpr std::string_view ClearParameterAfterCheck = "ClearParameterAfterCheck";
    static constexpr std::string_view AddForceToFirstContacts = "AddForceToFirstContacts";
    static constexpr std::string_view SetInitialVelocityOnPlaced = "SetInitialVelocityOnPlaced";
    static constexpr std::string_view DisableOnce = "DisableOnce";
    static constexpr std::string_view DisablePermanent = "DisablePermanent";

    // Whether the variable `key` switches off the trigger numbered `triggerCount` (0 for the first).
    static bool CheckDisabled(engine::Entity& entity, std::string_view key, int triggerCount);
};

} // namespace QV::Brel::Core
