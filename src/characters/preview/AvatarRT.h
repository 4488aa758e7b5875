#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarEnums.h"
#include "characters/preview/AvatarPreviewCamera.h"
#include "characters/preview/RTObject.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace QV::Brel::Core::Avatar {

/// The portrait stage: preview characters of every body build and the worn items, and one camera that draws any of
/// them into a cell of an atlas. A character's look takes a frame to settle, so its draws go one at a time.
class AvatarRT : public engine::Component {
public:
    static void Describe(engine::Type<AvatarRT>& type);

    void Initialize();
    // Points the camera as the group says for the kind and draws once into the cell.
    void Render(RTObject& rtObject, const RTObject::Fragment& fragment, AvatarVisualDefinitionType type,
                AvatarPreviewCameraGroupBase& group);
    void DrawEquipment(RTObject& rtObject, const RTObject::Fragment& fragment, AvatarVisualDefinitionType type,
                       const std::string& name);
    // Writes the previewed piece into the look (which is changed), with what the piece must show clear of, and dresses
    // the preview character of its build; none when the stage has no character of that build.
    AvatarPreviewCameraGroup* SetAvatarData(AvatarCharacterData& characterData, AvatarVisualDefinitionType type,
                                            const std::string& name);
    AvatarPreviewCameraGroup* SetAvatarData(AvatarCharacterData& characterData,
                                            const AvatarAccessoryPresetsData& presetsData);
    // Dresses and draws in the same frame.
    void DrawAvatarCharacter(RTObject& rtObject, const RTObject::Fragment& fragment, AvatarCharacterData& characterData,
                             AvatarVisualDefinitionType type, const std::string& name);
    // Dresses, waits a frame for the look to settle, then draws; waits first while another character draw runs.
    engine::Routine DrawAvatarCharacterRoutine(std::shared_ptr<RTObject> rtObject,
                                               std::shared_ptr<RTObject::Fragment> fragment,
                                               std::shared_ptr<AvatarCharacterData> characterData,
                                               AvatarVisualDefinitionType type, std::string name);
    engine::Routine DrawAvatarCharacterRoutine(std::shared_ptr<RTObject> rtObject,
                                               std::shared_ptr<RTObject::Fragment> fragment,
                                               std::shared_ptr<AvatarCharacterData> characterData,
                                               std::shared_ptr<AvatarAccessoryPresetsData> presetsData);

    bool IsDrawingCharacter() const { return _drawingCharacter; }
    engine::Camera* Camera() const { return _camera.Get(); }

private:
    AvatarPreviewCameraGroup* GroupFor(const AvatarCharacterData& characterData) const;
    engine::Routine CharacterDraw(std::shared_ptr<RTObject> rtObject, std::shared_ptr<RTObject::Fragment> fragment,
                                  std::shared_ptr<AvatarCharacterData> characterData,
                                  std::shared_ptr<AvatarAccessoryPresetsData> presetsData,
                                  AvatarVisualDefinitionType type, std::string name);

    std::vector<engine::Ref<AvatarPreviewCameraGroup>> _groupList;
    engine::Ref<AvatarPreviewCameraEquipmentGroup> _equipmentGroup;
    engine::Ref<engine::Camera> _camera;
    bool _drawingCharacter = false;
};

} // namespace QV::Brel::Core::Avatar
