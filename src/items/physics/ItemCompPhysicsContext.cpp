/*
 * Decides from an item's graph variables whether one numbered trigger of a physics effect is to be
 * skipped. A missing variables component, a missing key or a value that is not a string leaves the
 * effect on.
 */
#include "items/physics/ItemCompPhysicsContext.h"

#include "engine/core/Entity.h"
#include "engine/graph/Variables.h"

namespace QV::Brel::Core {

bool ItemCompPhysicsContext::CheckDisabled(engine::Entity& entity, std::string_view key, int triggerCount) {
    engine::Ref<engine::Variables> variables = entity.GetComponent<engine::Variables>();
    if (!variables || !variables->Has(key)) return false;
    const engine::Value& value = variables->Get(key);
    if (value.Is<std::string>()) {
        const std::string& text = value.Get<std::string>();
        // Number 0 is the first trigger: "DisableOnce" stops 0 and lets 1 and later through,
        // though the variable keeps its value.
        if (text == DisableOnce && triggerCount <= 0) return true;
        if (text == DisablePermanent) return true;
    }
    if (variables->Has(ClearParameterAfterCheck)) {
        const engine::Value& clear = variables->Get(ClearParameterAfterCheck);
        if (clear.Is<bool>() && clear.Get<bool>()) variables->Set(ClearParameterAfterCheck, false);
    }
    return false;
}

} // namespace QV::Brel::Core
