#pragma once

#include <vector>

#include "characters/look/AvatarEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/tappable/ObjectTappable.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core::Avatar {

/// Turns clothes dropped on a character's body into requests to put them on, and drags on worn pieces into requests
/// to take them off. The character answers both.
class AvatarEquipmentAreas : public engine::Component, public IInitializeable {
public:
    static void Describe(engine::Type<AvatarEquipmentAreas>& type);

    /// A body area that takes clothes.
    struct EquipmentArea {
        static void Describe(engine::Type<EquipmentArea>& type);
        engine::Ref<ActionAreaAttach> Area;
        // Where a piece would be dropped from; no code reads it.
        engine::Ref<engine::Transform> DropPivot;
    };
    /// A worn piece that a drag takes off.
    struct RemovalTappable {
        static void Describe(engine::Type<RemovalTappable>& type);
        engine::Ref<ObjectTappable> Tappable;
        AvatarVisualDefinitionType VisualDefinitionType = AvatarVisualDefinitionType::None;
    };

    // (the item, the equipment areas, which the item must not fall back into).
    engine::Event<ItemDraggable&, std::vector<engine::Ref<ActionArea>>&> RequestEquipItem;
    engine::Event<QVCommon::QVRaycastHit, AvatarVisualDefinitionType, std::vector<engine::Ref<ActionArea>>&>
        RequestRemoveEquipment;

    void Initialize() override;
    void RemoveEquipment(QVCommon::QVRaycastHit hit, AvatarVisualDefinitionType visualDefinitionType,
                         std::vector<engine::Ref<ActionArea>>& ignoreAreas);
    // Shows or hides every removal tappable of the kind.
    void EnableRemovalTappable(AvatarVisualDefinitionType visualDefinitionType, bool enable);

    const std::vector<engine::Ref<ActionArea>>& IgnoreAreas() const { return _ignoreAreas; }

private:
    std::vector<EquipmentArea> _equipmentAreas;
    std::vector<RemovalTappable> _removalTappableList;
    std::vector<engine::Ref<ActionArea>> _ignoreAreas;
    bool _initialized = false;
};

} // namespace QV::Brel::Core::Avatar
