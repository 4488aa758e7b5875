/*
 * Draws portraits of preview characters and worn items into cells of render-texture pages, using
 * one camera that is switched on just for the length of a draw. Each path first dresses a group
 * and then lets Render aim the camera, narrow its viewport to the cell and draw. Items are dressed
 * and drawn within one call. Characters can also go through a coroutine that waits for its turn on
 * a shared flag, dresses the rig, lets a frame pass and then draws.
 */
#include "characters/preview/AvatarRT.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/preview/AvatarRTUtils.h"
#include "characters/preview/PreviewChangeEquipment.h"
#include "engine/async/Waits.h"
#include "engine/render/DrawSystem.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

void AvatarRT::Describe(engine::Type<AvatarRT>& type) {
    type.Field("_groupList", &AvatarRT::_groupList)
        .Field("_equipmentGroup", &AvatarRT::_equipmentGroup)
        .Field("_camera", &AvatarRT::_camera);
}

void AvatarRT::Initialize() {
    for (const auto& group : _groupList)
        if (group) group->Initialize();
    if (_equipmentGroup) _equipmentGroup->Initialize();
    // The camera draws only when asked.
    if (_camera) _camera->SetEnabled(false);
}

// The group must already wear what is to be shown, since only the camera is set up here. When the
// camera, the draw system or the page is missing, the cell is left as it was.
void AvatarRT::Render(RTObject& rtObject, const RTObject::Fragment& fragment, AvatarVisualDefinitionType type,
                      AvatarPreviewCameraGroupBase& group) {
    engine::DrawSystem* draw = engine::DrawSystem::Installed();
    std::shared_ptr<engine::RenderTexture> page = rtObject.GetRenderTexture(fragment);
    if (!_camera || !draw || !page) return;
    group.ActivateSettingsOnCamera(*_camera, type);
    _camera->SetEnabled(true);
    _camera->SetTargetTexture(page);
    // The page is shared by several cells, so the viewport confines the draw to the part belonging
    // to this fragment.
    _camera->SetViewportRect(rtObject.GetUV(fragment));
    draw->RenderNow(*_camera);
    // Target and camera are released right after the draw, so that later frames do not draw into
    // this page. The viewport stays as set and is replaced by the next call.
    _camera->SetTargetTexture(nullptr);
    _camera->SetEnabled(false);
}

// The item change and the draw have no wait between them, so another item draw cannot slip in and
// no turn is taken as in CharacterDraw.
void AvatarRT::DrawEquipment(RTObject& rtObject, const RTObject::Fragment& fragment, AvatarVisualDefinitionType type,
                             const std::string& name) {
    if (!_equipmentGroup) return;
    _equipmentGroup->ExecuteCommand(PreviewChangeEquipment::GetStatic(type, name));
    Render(rtObject, fragment, type, *_equipmentGroup);
}

// The build is looked up in the database from the Body name. The first group of that build is
// used; null means no group has it, and the callers then draw nothing.
AvatarPreviewCameraGroup* AvatarRT::GroupFor(const AvatarCharacterData& characterData) const {
    const AvatarBodyType bodyType = AvatarVisualDatabase::Instance().GetBodyType(characterData.Body);
    for (const auto& group : _groupList)
        if (group && group->BodyType() == bodyType) return group.Get();
    return nullptr;
}

// Edits the caller's look in place, so the object passed in no longer holds the earlier look
// afterwards.
AvatarPreviewCameraGroup* AvatarRT::SetAvatarData(AvatarCharacterData& characterData, AvatarVisualDefinitionType type,
                                                  const std::string& name) {
    AvatarRTUtils::UpdateCharacterData(characterData, type, name);
    // Runs after the general update so that the values set here have the last word.
    switch (type) {
    case AvatarVisualDefinitionType::EyeShape:
    case AvatarVisualDefinitionType::EyebrowShape:
    case AvatarVisualDefinitionType::EarShape:
        // Nothing covers the feature.
        characterData.Hair.clear();
        break;
    // Only one of the four limb shapes may remain in the picture. For a name "x" the left arm gets
    // "x", while the right arm and both legs are emptied.
    case AvatarVisualDefinitionType::ArmSpecShape:
        characterData.LeftArmSpecShape = name;
        characterData.RightArmSpecShape.clear();
        characterData.LeftLegSpecShape.clear();
        characterData.RightLegSpecShape.clear();
        break;
    case AvatarVisualDefinitionType::LegSpecShape:
        characterData.LeftLegSpecShape = name;
        characterData.LeftArmSpecShape.clear();
        characterData.RightArmSpecShape.clear();
        characterData.RightLegSpecShape.clear();
        break;
    default: break;
    }
    // Looked up after the edits, because a changed Body can lead to a different build and so to
    // another group.
    AvatarPreviewCameraGroup* group = GroupFor(characterData);
    if (group) group->SetData(&characterData, nullptr);
    return group;
}

// Uses the look as it stands, with presets on top and no part swapped.
AvatarPreviewCameraGroup* AvatarRT::SetAvatarData(AvatarCharacterData& characterData,
                                                  const AvatarAccessoryPresetsData& presetsData) {
    AvatarPreviewCameraGroup* group = GroupFor(characterData);
    if (group) group->SetData(&characterData, &presetsData);
    return group;
}

void AvatarRT::DrawAvatarCharacter(RTObject& rtObject, const RTObject::Fragment& fragment,
                                   AvatarCharacterData& characterData, AvatarVisualDefinitionType type,
                                   const std::string& name) {
    if (AvatarPreviewCameraGroup* group = SetAvatarData(characterData, type, name))
        Render(rtObject, fragment, type, *group);
}

// The null presets make CharacterDraw take the path that puts the named part on.
engine::Routine AvatarRT::DrawAvatarCharacterRoutine(std::shared_ptr<RTObject> rtObject,
                                                     std::shared_ptr<RTObject::Fragment> fragment,
                                                     std::shared_ptr<AvatarCharacterData> characterData,
                                                     AvatarVisualDefinitionType type, std::string name) {
    return CharacterDraw(std::move(rtObject), std::move(fragment), std::move(characterData), nullptr, type,
                         std::move(name));
}

// Here Body only selects the camera placement and the name goes unused. presetsData must not be
// null, or CharacterDraw would apply Body with an empty name to the look.
engine::Routine AvatarRT::DrawAvatarCharacterRoutine(std::shared_ptr<RTObject> rtObject,
                                                     std::shared_ptr<RTObject::Fragment> fragment,
                                                     std::shared_ptr<AvatarCharacterData> characterData,
                                                     std::shared_ptr<AvatarAccessoryPresetsData> presetsData) {
    return CharacterDraw(std::move(rtObject), std::move(fragment), std::move(characterData), std::move(presetsData),
                         AvatarVisualDefinitionType::Body, {});
}

namespace {

// Holds the stage's one character draw for as long as the routine lives, also when it is stopped while waiting.
class CharacterDrawTurn {
public:
    // Sets the flag without testing it, so a turn may be created only once the flag has been seen
    // false.
    explicit CharacterDrawTurn(bool& drawing) : _drawing(drawing) { _drawing = true; }
    ~CharacterDrawTurn() { _drawing = false; }
    // A copy would clear the flag in its own destructor while the first holder is still drawing.
    CharacterDrawTurn(const CharacterDrawTurn&) = delete;
    CharacterDrawTurn& operator=(const CharacterDrawTurn&) = delete;

private:
    // Refers to the stage's own flag, so the stage has to outlive the turn.
    bool& _drawing;
};

} // namespace

// Arguments are taken by value because the routine resumes in later frames: the shared pointers
// keep the look, cell and presets alive until the draw is done.
engine::Routine AvatarRT::CharacterDraw(std::shared_ptr<RTObject> rtObject,
                                        std::shared_ptr<RTObject::Fragment> fragment,
                                        std::shared_ptr<AvatarCharacterData> characterData,
                                        std::shared_ptr<AvatarAccessoryPresetsData> presetsData,
                                        AvatarVisualDefinitionType type, std::string name) {
    // One character draw at a time across every list: the rigs are shared, and a look set for one list must not be
    // drawn into another's cell.
    while (_drawingCharacter)
        co_await engine::NextFrame();
    // Nothing suspends between the last check of the flag and this line, so two waiting routines
    // cannot both get through. Waiters form no queue; whichever resumes first after the release
    // goes next.
    CharacterDrawTurn turn(_drawingCharacter);
    AvatarPreviewCameraGroup* group =
        presetsData ? SetAvatarData(*characterData, *presetsData) : SetAvatarData(*characterData, type, name);
    // The turn is still held during this wait, which keeps other routines from redressing the rig
    // before it is drawn.
    co_await engine::NextFrame();
    // Validity is read only now, since the cell may have been given up during the waits.
    if (group && fragment->IsValid) Render(*rtObject, *fragment, type, *group);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarRT)
