/*
 * Turns a kind of look part into a position and orthographic size for the portrait camera.
 * Character groups look the kind up in a list of placement entities, while the equipment group
 * works out the view from the bounds of the item itself. Both answer through the same virtual
 * call, so a caller can aim the camera knowing just the base type. A character group is first
 * initialized and then handed its look data, whereas an equipment group changes its items by
 * passing a command on to them.
 */
#include "characters/preview/AvatarPreviewCamera.h"

#include <algorithm>
#include <string>

#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarConfigurator.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/render/SortingLayer.h"
#include "framework/commands/ICommand.h"
#include "items/equipment/ItemEquipment.h"
#include "items/equipment/ItemGlasses.h"
#include "items/equipment/ItemHat.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core::Avatar {

void AvatarPreviewCameraSettings::Describe(engine::Type<AvatarPreviewCameraSettings>& type) {
    type.Field("_visualDefinitionType", &AvatarPreviewCameraSettings::_visualDefinitionType)
        .Field("_cameraOrthoSize", &AvatarPreviewCameraSettings::_cameraOrthoSize);
}

// An empty list matches no kind, so such a placement can be reached only as the fallback in Find.
bool AvatarPreviewCameraSettings::Contains(AvatarVisualDefinitionType type) const {
    return std::find(_visualDefinitionType.begin(), _visualDefinitionType.end(), type) != _visualDefinitionType.end();
}

void AvatarPreviewCameraSettings::GetSettings(engine::Vector3& position, float& orthoSize) const {
    position = GetTransform().Position();
    orthoSize = _cameraOrthoSize;
}

// Only position and orthographic size are written. Rotation, viewport and target stay as the
// camera has them, so they carry over from one draw to the next.
void AvatarPreviewCameraSettings::ActivateOnCamera(engine::Camera& camera) const {
    camera.GetTransform().SetPosition(GetTransform().Position());
    camera.SetOrthographicSize(_cameraOrthoSize);
}

void AvatarPreviewCameraGroupBase::Describe(engine::Type<AvatarPreviewCameraGroupBase>& type) {
    type.Field("_settings", &AvatarPreviewCameraGroupBase::_settings);
}

// List order matters twice: the first entry serving the kind wins, and the first non-null entry is
// the fallback. With entries null, A for Hat and B for Top, asking for EyeShape logs an error and
// returns A. The result is null only when the list holds no non-null entry.
const AvatarPreviewCameraSettings* AvatarPreviewCameraGroupBase::Find(AvatarVisualDefinitionType type) const {
    for (const auto& settings : _settings)
        if (settings && settings->Contains(type)) return settings.Get();
    // The name can be null, and building a std::string from a null pointer is undefined, hence the
    // "?" in the message.
    const char* name = engine::EnumToName(type);
    GameLogger::LogError(ClassName, "Cannot find camera for " + std::string(name ? name : "?") + ", use first one",
                         this);
    for (const auto& settings : _settings)
        if (settings) return settings.Get();
    return nullptr;
}

// On false both outputs are left untouched, so the caller has to check the result before using
// them.
bool AvatarPreviewCameraGroupBase::GetCameraSettings(AvatarVisualDefinitionType type, engine::Vector3& position,
                                                     float& orthoSize) const {
    const AvatarPreviewCameraSettings* settings = Find(type);
    if (!settings) return false;
    settings->GetSettings(position, orthoSize);
    return true;
}

// Without any placement the camera keeps the position and size of its previous use.
void AvatarPreviewCameraGroupBase::ActivateSettingsOnCamera(engine::Camera& camera, AvatarVisualDefinitionType type) {
    if (const AvatarPreviewCameraSettings* settings = Find(type)) settings->ActivateOnCamera(camera);
}

void AvatarPreviewCameraGroup::Describe(engine::Type<AvatarPreviewCameraGroup>& type) {
    type.Base<AvatarPreviewCameraGroupBase>()
        .Field("_bodyType", &AvatarPreviewCameraGroup::_bodyType)
        .Field("_avatar", &AvatarPreviewCameraGroup::_avatar);
}

void AvatarPreviewCameraGroup::Initialize() {
    if (!_avatar) return;
    _avatar->Initialize();
    if (_avatar->SortedRendererController()) _avatar->SortedRendererController()->Initialize();
    if (_avatar->Configurator())
        for (const auto& area : _avatar->Configurator()->Areas())
            if (area) area->Initialize();
}

// Both pointers go on to the avatar unchecked; presetsData is null when AvatarRT draws a single
// part. The sorting layer and order are set again on each call, after the look and the presets.
void AvatarPreviewCameraGroup::SetData(const AvatarCharacterData* characterData,
                                       const AvatarAccessoryPresetsData* presetsData) {
    if (!_avatar) return;
    _avatar->Configure(characterData);
    _avatar->CC_ConfigurePresets(presetsData);
    if (_avatar->SortedRendererController())
        _avatar->SortedRendererController()->SetSortingLayerAndRelativeSortingOrder(
            static_cast<int>(engine::SortingLayer::Dock), 0);
}

void AvatarPreviewCameraEquipmentGroup::Describe(engine::Type<AvatarPreviewCameraEquipmentGroup>& type) {
    type.Base<AvatarPreviewCameraGroupBase>()
        .Field("_equipments", &AvatarPreviewCameraEquipmentGroup::_equipments)
        .Field("_hat", &AvatarPreviewCameraEquipmentGroup::_hat)
        .Field("_glasses", &AvatarPreviewCameraEquipmentGroup::_glasses);
}

// Each item present is offered the command, whatever its kind; nothing is filtered here.
void AvatarPreviewCameraEquipmentGroup::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    for (const auto& equipment : _equipments)
        if (equipment) command.Accept(*equipment);
    if (_hat) command.Accept(*_hat);
    if (_glasses) command.Accept(*_glasses);
}

// Does not use Find, so the placements in _settings play no part here. The first equipment of the
// kind wins, and the hat and glasses are asked only when no equipment matches.
void AvatarPreviewCameraEquipmentGroup::ActivateSettingsOnCamera(engine::Camera& camera,
                                                                 AvatarVisualDefinitionType type) {
    engine::Bounds bounds;
    bool found = false;
    for (const auto& equipment : _equipments) {
        if (!equipment || equipment->VisualDefinitionType() != type) continue;
        bounds = equipment->Bounds();
        // A whole outfit or a top is framed a little closer.
        if (type == AvatarVisualDefinitionType::OutfitSuit || type == AvatarVisualDefinitionType::Top)
            bounds.extents = bounds.extents * 0.75f;
        found = true;
        break;
    }
    if (!found) {
        if (type == AvatarVisualDefinitionType::Glasses && _glasses)
            bounds = _glasses->Bounds();
        else if (type == AvatarVisualDefinitionType::Hat && _hat)
            bounds = _hat->Bounds();
    }
    // The camera stands one unit away from the item along z. In an orthographic view this distance
    // does not affect how large the item is drawn.
    camera.GetTransform().SetPosition(bounds.center + engine::Vector3{0.0f, 0.0f, -1.0f});
    // The sum is at least as large as either extent. Extents of 0.4 and 0.6 give a size of 1.0;
    // for a top they are first scaled to 0.3 and 0.45, giving 0.75.
    camera.SetOrthographicSize(bounds.extents.x + bounds.extents.y);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarPreviewCameraSettings)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarPreviewCameraGroupBase)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarPreviewCameraGroup)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarPreviewCameraEquipmentGroup)
