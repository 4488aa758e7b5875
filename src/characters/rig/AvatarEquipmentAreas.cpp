/*
 * Turns drops on a rig's equipment areas and drags on its removal tappables into two requests,
 * RequestEquipItem and RequestRemoveEquipment, for their listeners to carry out. Initialize
 * connects the events once. The requests raised from those events carry the rig's own equipment
 * areas, while RemoveEquipment passes on the list its caller gives.
 */
#include "characters/rig/AvatarEquipmentAreas.h"

#include "engine/core/Entity.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

void AvatarEquipmentAreas::EquipmentArea::Describe(engine::Type<EquipmentArea>& type) {
    type.Field("Area", &EquipmentArea::Area).Field("DropPivot", &EquipmentArea::DropPivot);
}

void AvatarEquipmentAreas::RemovalTappable::Describe(engine::Type<RemovalTappable>& type) {
    type.Field("Tappable", &RemovalTappable::Tappable)
        .Field("VisualDefinitionType", &RemovalTappable::VisualDefinitionType);
}

void AvatarEquipmentAreas::Describe(engine::Type<AvatarEquipmentAreas>& type) {
    type.Field("_equipmentAreas", &AvatarEquipmentAreas::_equipmentAreas)
        .Field("_removalTappableList", &AvatarEquipmentAreas::_removalTappableList);
}

void AvatarEquipmentAreas::Initialize() {
    // The tree may initialise a rig again when its character reloads: listen once.
    if (_initialized) return;
    _initialized = true;
    _ignoreAreas.clear();
    // The list is completed before anything listens, so each request sees all the areas. With
    // three entries and one lacking an area, it holds two.
    for (const EquipmentArea& entry : _equipmentAreas)
        if (entry.Area) _ignoreAreas.emplace_back(entry.Area.Get());
    for (const EquipmentArea& entry : _equipmentAreas) {
        if (!entry.Area) continue;
        entry.Area->OnItemInPosition.Add(
            this, [this](ActionAreaAttach&, ItemDraggable& item) { RequestEquipItem.Raise(item, _ignoreAreas); });
    }
    for (const RemovalTappable& entry : _removalTappableList) {
        if (!entry.Tappable) continue;
        // The type is copied so that the listener holds its own value rather than a reference to
        // the list entry.
        AvatarVisualDefinitionType kind = entry.VisualDefinitionType;
        entry.Tappable->OnTouchDragging.Add(
            this, [this, kind](QVCommon::QVRaycastHit hit) { RequestRemoveEquipment.Raise(hit, kind, _ignoreAreas); });
    }
}

void AvatarEquipmentAreas::RemoveEquipment(QVCommon::QVRaycastHit hit, AvatarVisualDefinitionType visualDefinitionType,
                                           std::vector<engine::Ref<ActionArea>>& ignoreAreas) {
    RequestRemoveEquipment.Raise(hit, visualDefinitionType, ignoreAreas);
}

void AvatarEquipmentAreas::EnableRemovalTappable(AvatarVisualDefinitionType visualDefinitionType, bool enable) {
    // Each tappable of the type is switched through its entity; a type without one changes
    // nothing.
    for (const RemovalTappable& entry : _removalTappableList)
        if (entry.Tappable && entry.VisualDefinitionType == visualDefinitionType)
            entry.Tappable->GetEntity().SetActive(enable);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEquipmentAreas)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEquipmentAreas::EquipmentArea)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEquipmentAreas::RemovalTappable)
