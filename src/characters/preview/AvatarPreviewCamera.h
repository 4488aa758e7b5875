#pragma once

#include <string_view>
#include <vector>

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarEnums.h"
#include "characters/rig/Avatar.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core {
class ItemEquipment;
class ItemGlasses;
class ItemHat;
} // namespace QV::Brel::Core

namespace QV::Brel::Core::Avatar {

/// A camera placement for portraits of some kinds of look part: the camera goes to this entity's place and sees
/// this half height.
class AvatarPreviewCameraSettings : public engine::Component {
public:
    static void Describe(engine::Type<AvatarPreviewCameraSettings>& type);

    bool Contains(AvatarVisualDefinitionType type) const;
    void GetSettings(engine::Vector3& position, float& orthoSize) const;
    void ActivateOnCamera(engine::Camera& camera) const;

private:
    std::vector<AvatarVisualDefinitionType> _visualDefinitionType;
    float _cameraOrthoSize = 1.0f;
};

/// Something the portrait camera can be pointed at, with the placements it offers per kind of part.
class AvatarPreviewCameraGroupBase : public engine::Component {
public:
    static void Describe(engine::Type<AvatarPreviewCameraGroupBase>& type);
    static constexpr std::string_view ClassName = "AvatarPreviewCameraGroupBase";

    virtual void Initialize() {}
    // Places the camera with the first placement that serves the kind; without one, logs and takes the first.
    virtual void ActivateSettingsOnCamera(engine::Camera& camera, AvatarVisualDefinitionType type);
    // False when no placement exists at all.
    bool GetCameraSettings(AvatarVisualDefinitionType type, engine::Vector3& position, float& orthoSize) const;

protected:
    const AvatarPreviewCameraSettings* Find(AvatarVisualDefinitionType type) const;

    std::vector<engine::Ref<AvatarPreviewCameraSettings>> _settings;
};

/// A preview character of one body build, dressed as the portrait asks.
class AvatarPreviewCameraGroup : public AvatarPreviewCameraGroupBase {
public:
    static void Describe(engine::Type<AvatarPreviewCameraGroup>& type);

    void Initialize() override;
    void SetData(const AvatarCharacterData* characterData, const AvatarAccessoryPresetsData* presetsData);
    AvatarBodyType BodyType() const { return _bodyType; }
    Avatar* GetAvatar() const { return _avatar.Get(); }

private:
    AvatarBodyType _bodyType = AvatarBodyType::Thin;
    engine::Ref<Avatar> _avatar;
};

/// The worn items of the preview, one per kind, with a hat and a pair of glasses; the camera frames the item shown.
class AvatarPreviewCameraEquipmentGroup : public AvatarPreviewCameraGroupBase,
                                          public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarPreviewCameraEquipmentGroup>& type);

    void ActivateSettingsOnCamera(engine::Camera& camera, AvatarVisualDefinitionType type) override;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

private:
    std::vector<engine::Ref<ItemEquipment>> _equipments;
    engine::Ref<ItemHat> _hat;
    engine::Ref<ItemGlasses> _glasses;
};

} // namespace QV::Brel::Core::Avatar
