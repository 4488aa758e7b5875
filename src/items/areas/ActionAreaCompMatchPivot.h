#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "scene/kernel/IInitializeable.h"

namespace engine {
class Transform;
}

namespace QV::Brel::Core {

class ActionArea;
class ItemDraggable;

/// Makes its area place an item that names a matching pivot with that pivot, not the item's origin, on the target
/// point (a coat by its hook on a hanger).
class ActionAreaCompMatchPivot : public engine::Component, public IInitializeable {
public:
    static void Describe(engine::Type<ActionAreaCompMatchPivot>& type);

    static constexpr std::string_view ClassName = "ActionAreaCompMatchPivot";

    // Finds the area on the object and installs the matcher on it.
    void Ensure();
    void Initialize() override;
    // Adds the component to the area's object when missing, and installs it.
    static ActionAreaCompMatchPivot& Inject(ActionArea& actionArea);

    engine::Vector3 MatchPivot(engine::Vector3 targetPosition, ItemDraggable& itemDraggable);
    // The offset from a point of the area to the item's origin that puts the pivot on that point once the item sits
    // under `thisTransform` with local rotation `rotation`.
    static engine::Vector3 CalculateMatchingOffset(const engine::Transform& thisTransform,
                                                   const engine::Transform& itemTransform,
                                                   const engine::Transform& itemMatchPivot,
                                                   engine::Quaternion rotation);

    engine::Ref<ActionArea> _actionArea;

protected:
    void OnMade() override { Ensure(); }
};

/// While enabled, makes its area place a character by its sitting pivot.
class ActionAreaCompMatchPosePivot : public engine::Component {
public:
    static void Describe(engine::Type<ActionAreaCompMatchPosePivot>& type);

    static constexpr std::string_view ClassName = "ActionAreaCompMatchPosePivot";

    engine::Vector3 MatchPivot(engine::Vector3 targetPosition, ItemDraggable& itemDraggable);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace QV::Brel::Core
