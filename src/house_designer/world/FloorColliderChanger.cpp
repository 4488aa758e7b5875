/*
 * Switches the floor collider of the CameraFloorLevel on the same entity between named offsets and
 * sizes. ChangeTo copies a preset onto the collider, and Record does the reverse by appending the
 * collider's present shape to the list.
 */
#include "house_designer/world/FloorColliderChanger.h"

#include "engine/physics/Colliders2D.h"
#include "engine/reflect/Type.h"
#include "scene/camera/CameraFloorLevel.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FloorColliderChanger::NamedColliderParameters::Describe(engine::Type<NamedColliderParameters>& type) {
    type.Field("Name", &NamedColliderParameters::Name)
        .Field("Offset", &NamedColliderParameters::Offset)
        .Field("Size", &NamedColliderParameters::Size);
}

void FloorColliderChanger::Describe(engine::Type<FloorColliderChanger>& type) {
    type.Base<engine::Component>()
        .Field("namedParameters", &FloorColliderChanger::namedParameters)
        .Method("Record", &FloorColliderChanger::Record);
}

bool FloorColliderChanger::ChangeTo(const std::string& name) {
    for (const NamedColliderParameters& preset : namedParameters) {
        if (preset.Name != name) continue;
        // Both the floor level component and its collider must exist, as they are dereferenced
        // directly.
        engine::BoxCollider2D& collider = *GetComponent<Core::CameraFloorLevel>()->FloorCollider();
        collider.SetOffset(preset.Offset);
        collider.SetSize(preset.Size);
        return true;
    }
    // An unknown name leaves the collider as it was and tells the caller so.
    return false;
}

void FloorColliderChanger::Record() {
    const engine::BoxCollider2D& collider = *GetComponent<Core::CameraFloorLevel>()->FloorCollider();
    // Each recorded preset gets this same name, so rename it before recording another: ChangeTo
    // stops at the first match.
    namedParameters.push_back({"New Parameters", collider.Offset(), collider.Size()});
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FloorColliderChanger::NamedColliderParameters)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FloorColliderChanger)
