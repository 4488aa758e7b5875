/*
 * Runs a character as a draggable item whose visible body is a separate avatar rig, made as a
 * child entity. Type, looks and scene state come from a saved row, or from the character's
 * definition when no row was read; only then can the rig be made, since the body's name picks its
 * template. ConfigureAvatar then ties the rig's areas, events and collider to the item. Poses,
 * effects and look updates travel as commands through ExecuteCommand, and saving reads the rig's
 * current look back into the stored data.
 */
#include "characters/animal/Animal.h"

#include <cmath>

#include <fmt/format.h>

#include "characters/animal/commands/AnimalEventCommands.h"
#include "characters/animal/commands/SetPose.h"
#include "characters/commands/AvatarLookCommands.h"
#include "characters/commands/AvatarPlayFx.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/limbs/AnimalLimpManager.h"
#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarConfigurator.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/graph/Variables.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

namespace {

using Avatar::AvatarBodyPart;

// Used for log lines. A value missing from the enum's description comes out as its number, so a
// row with an unknown type can still be named.
std::string AnimalTypeName(AnimalType type) {
    for (const auto& entry : Describe(AnimalType{}))
        if (entry.value == type) return entry.name;
    return std::to_string(static_cast<int>(type));
}

/// The graph's list of areas that item messages are passed on to.
class AreaList final : public engine::Object {
public:
    std::vector<engine::Ref<ActionArea>> Areas;
};

// One list a character entity, kept as long as the process: graphs may hold the reference past a reload.
std::unique_ptr<AreaList>& AreaListOf(const engine::Entity& entity) {
    // The key joins slot and generation: slot 3 with generation 2 gives 0x300000002. An entity
    // that takes over a slot under a new generation therefore gets a list of its own.
    static std::unordered_map<uint64_t, std::unique_ptr<AreaList>> lists;
    const engine::ObjectId id = entity.Id();
    // An unknown entity gets an empty pointer, which the caller fills. References to map values
    // survive a rehash, so the returned one stays good while other entities are added.
    return lists[(static_cast<uint64_t>(id.slot) << 32) | id.generation];
}

} // namespace

// The rig, the customised data and the in-scene data are not described here, because they are
// filled at run time from a row or a definition.
void Animal::Describe(engine::Type<Animal>& type) {
    type.Base<ItemDraggable>()
        .Field("_animalInitializers", &Animal::_animalInitializers)
        .Field("_reactionAreas", &Animal::_reactionAreas)
        .Field("_stateMachine", &Animal::_stateMachine)
        .Field("_internalEventHandler", &Animal::_internalEventHandler)
        .Field("_dragCollider", &Animal::_dragCollider)
        .Field("_eventReceiver", &Animal::_eventReceiver)
        .Field("_animalType", &Animal::_animalType);
}

// ---- commands ----

void Animal::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    // The avatar handles the command first, and only while the game is playing; the character
    // itself is visited in either case. An exception from the avatar skips the character's turn.
    // Standard exceptions are logged and go no further, so callers cannot tell that a command
    // failed.
    try {
        if (engine::Application::IsPlaying() && _avatar) _avatar->ExecuteCommand(command);
        command.Accept(*this);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, fmt::format("Exception caught while ExecuteCommandImmediate {}",
                                                    engine::TypeName(typeid(command))));
        GameLogger::LogException(error, this);
    }
}

// ---- set-up ----

void Animal::Initialize() {
    // A character placed by hand in a scene, not made from a row, starts from its definition.
    if (!_avatar && !_recordRead) {
        // _recordRead guards a character whose row was read but whose rig could not be made:
        // resetting it to the definition here would lose the player's looks at the next save.
        EnsureCharacterData();
        InstantiateAvatar();
    }
    ItemDraggable::Initialize();
    if (!_saveHandlersInjected) {
        _saveHandlersInjected = true;
        KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &Animal::SaveDataExt_WillSave,
                                             &Animal::SaveDataExt_OnLoaded);
    }
    // Enabled last, once the set-up above has run and the save handlers are in place.
    if (_stateMachine) _stateMachine->SetEnabled(true);
}

// The accessories and the reminder are commands to the rig, so they show only if the rig was made
// earlier, from a row or in Initialize.
void Animal::HandleSceneInitialized() {
    ItemDraggable::HandleSceneInitialized();
    CC_ChangeAccessoriesAccordingToPresets();
    if (IsNew()) PlayFx(FxKind::NewReminder, true, AvatarBodyPart::Neck);
    if (ContextRegistry)
        if (Animal2::IAnimalContextRegistry* context = ContextRegistry()) context->AddAnimal(*this);
}

// ---- save extension ----

void Animal::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    // These keys are the ones PeekSaveData and SaveDataExt_OnLoaded read; a key changed on one
    // side only would make old rows fall back to defaults.
    container.AddOrUpdate(AnimalTypeKey, _animalType);
    // Must come before the customised data is stored, or the row would keep the looks from the
    // last load instead of what the character wears now.
    UpdateDataFromRig(_customizedData.Data);
    container.AddOrUpdate(CustomizedDataKey, _customizedData.Ensure());
    container.AddOrUpdate(InSceneDataKey, _inSceneData);
    container.AddOrUpdate(NameKey, GetEntity().Name());
}

// Absent keys give defaults, not an error. Unlike PeekSaveData, this replaces constant data that
// is already there whenever a definition is found; with none found, the present constant data
// stays.
void Animal::SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) {
    _animalType = container.GetValue(AnimalTypeKey, DefaultAnimalType);
    _customizedData = container.GetValue(CustomizedDataKey, Animal2::Animal2CustomizedData{});
    _customizedData.Ensure();
    _inSceneData = container.GetValue(InSceneDataKey, Animal2::AnimalInSceneData{});
    TakeStoredName(container.GetValue(NameKey, std::string()));
    Avatar::AvatarCharacterDefinition* definition = nullptr;
    if (Avatar::AvatarVisualDatabase::Instance().TryGetCharacterDefinition(_animalType, definition) && definition)
        _constantData = definition->ConstantData;
    else
        GameLogger::Log(ClassName,
                        "Could not find character definition for animal type: " + AnimalTypeName(_animalType));
}

// Reads a row without needing a living character. A missing type gives None, while loading a
// character falls back to DefaultAnimalType, so a caller can tell that the row holds none.
AnimalType Animal::SaveDataExt_GetAnimalType(const std::shared_ptr<SaveDataExt>& ext) {
    return KeyValueSaveDataExtContainer::GetValue(ext, AnimalTypeKey, AnimalType::None);
}

// Hands out a copy. Changes to it reach the row only through SaveDataExt_SetCustomizedData.
Animal2::Animal2CustomizedData Animal::SaveDataExt_GetCustomizedData(const std::shared_ptr<SaveDataExt>& ext) {
    Animal2::Animal2CustomizedData data =
        KeyValueSaveDataExtContainer::GetValue(ext, CustomizedDataKey, Animal2::Animal2CustomizedData{});
    return data.Ensure();
}

void Animal::SaveDataExt_SetCustomizedData(const std::shared_ptr<SaveDataExt>& ext,
                                           Animal2::Animal2CustomizedData data) {
    KeyValueSaveDataExtContainer::AddOrUpdate(ext, CustomizedDataKey, std::move(data.Ensure()));
}

// A row without customised data counts as not hidden.
bool Animal::SaveDataExt_IsHidden(const std::shared_ptr<SaveDataExt>& ext) {
    Animal2::Animal2CustomizedData data;
    return KeyValueSaveDataExtContainer::TryGetValue(ext, CustomizedDataKey, data) && data.IsHidden;
}

void Animal::SaveDataExt_SetHidden(const std::shared_ptr<SaveDataExt>& ext, bool hidden) {
    // Reads the whole value, changes one flag and writes it all back, so the other looks survive.
    // A row that had no customised data gets a default one that carries the flag.
    Animal2::Animal2CustomizedData data = SaveDataExt_GetCustomizedData(ext);
    data.IsHidden = hidden;
    SaveDataExt_SetCustomizedData(ext, std::move(data));
}

// As with hiding, a row without customised data answers false.
bool Animal::SaveDataExt_IsNew(const std::shared_ptr<SaveDataExt>& ext) {
    Animal2::Animal2CustomizedData data;
    return KeyValueSaveDataExtContainer::TryGetValue(ext, CustomizedDataKey, data) && data.IsNew;
}

// ---- peeking and the avatar ----

void Animal::TakeStoredName(const std::string& name) {
    // Rows written before characters kept their names keep the template's.
    if (!name.empty()) GetEntity().SetName(name);
}

// Fills the character from a row before its rig exists. False means the row has no key-value
// extension; nothing has been changed then, and Initialize can still start from the definition.
bool Animal::PeekSaveData(const SaveData& saveData) {
    const auto* ext = dynamic_cast<const KeyValueSaveDataExt*>(saveData.Extension.get());
    if (!ext) return false;
    _recordRead = true;
    // Read before the customised data, because the fallback below looks the definition up by this
    // type.
    _animalType = ext->GetValue(AnimalTypeKey, DefaultAnimalType);
    Animal2::Animal2CustomizedData stored;
    if (ext->TryGetValue(CustomizedDataKey, stored)) {
        _customizedData = std::move(stored.Ensure());
    } else {
        GameLogger::LogError(ClassName, "CustomizedData not being saved, please re-export data", this);
        // Replaces looks and constant data alike with the definition's, or with empty ones if the
        // type is unknown.
        EnsureCharacterData();
    }
    _inSceneData = ext->GetValue(InSceneDataKey, Animal2::AnimalInSceneData{});
    TakeStoredName(ext->GetValue(NameKey, std::string()));
    // Already filled if EnsureCharacterData ran above, which sets it on both of its paths; the
    // lookup is for rows that brought their own looks.
    if (!_constantData) {
        Avatar::AvatarCharacterDefinition* definition = nullptr;
        if (Avatar::AvatarVisualDatabase::Instance().TryGetCharacterDefinition(_animalType, definition) && definition) {
            _constantData = definition->ConstantData;
        } else {
            GameLogger::LogError(ClassName, "Cannot find constant of animal " + AnimalTypeName(_animalType), this);
            // Empty constant data still counts as a value, so ConfigureAvatar passes the rig an
            // object and not null.
            _constantData = Avatar::AvatarCharacterConstantData{};
        }
    }
    return true;
}

// Leaves both constant and customised data set whatever happens: from the definition if there is
// one, otherwise as defaults with an error logged.
void Animal::EnsureCharacterData() {
    Avatar::AvatarCharacterDefinition* definition = nullptr;
    if (Avatar::AvatarVisualDatabase::Instance().TryGetCharacterDefinition(_animalType, definition) && definition) {
        CopyDataFromDefinition(*definition);
        return;
    }
    GameLogger::LogError(ClassName,
                         "Could not find character definition for animal type: " + AnimalTypeName(_animalType), this);
    _constantData = Avatar::AvatarCharacterConstantData{};
    _customizedData = Animal2::Animal2CustomizedData{};
}

void Animal::CopyDataFromDefinition(const Avatar::AvatarCharacterDefinition& definition) {
    _constantData = definition.ConstantData;
    // Starts from a fresh value, so presets or flags of an earlier state do not carry over. Hidden
    // and new come from the constant data, the looks from the definition's own data.
    Animal2::Animal2CustomizedData data;
    data.Data.CopyFrom(definition.Data);
    data.IsHidden = definition.ConstantData.IsHidden;
    data.IsNew = definition.ConstantData.IsNew;
    _customizedData = std::move(data);
}

void Animal::PeekSaveDataAndInstantiateAvatar(const SaveData& saveData) {
    // Without a readable row no rig is made here; Initialize makes it later from the definition.
    if (!PeekSaveData(saveData)) return;
    InstantiateAvatar();
}

// With no template for the body, the error is logged and _avatar stays empty. The character lives
// on without a rig, which is why the methods below check for one.
void Animal::InstantiateAvatar() {
    Avatar::AvatarVisualDatabase& database = Avatar::AvatarVisualDatabase::Instance();
    std::shared_ptr<engine::Template> source = database.GetAvatar(_customizedData.Data.Body);
    if (!source) {
        GameLogger::LogError(ClassName, "No avatar template for the body " + _customizedData.Data.Body, this);
        return;
    }
    engine::Entity& made = engine::Instantiate(*source, &GetEntity());
    // Puts the rig exactly on the character, whatever pose the template was stored with.
    made.GetTransform().SetLocalPose(engine::Vector3::Zero(), engine::Quaternion::Identity(), engine::Vector3::One());
    // Empty if the template's root has no Avatar component; SetupAvatar then reports it.
    _avatar = made.GetComponent<Avatar::Avatar>();
    SetupAvatar();
}

void Animal::SetupAvatar() {
    if (!_avatar) {
        GameLogger::LogError(ClassName, "Avatar is null", &GetEntity());
        return;
    }
    ConfigureAvatar(_avatar.Get());
    // Shows mud the row already had, since a newly made rig knows nothing of the in-scene data.
    UpdateMudEffect();
}

// Connects the character to a rig, or, given null, empties the lists of areas and initializers and
// switches the event receiver and drag collider off. The receiver, the collider, the outfit event
// and the graph's area list are connected only while the game is playing.
void Animal::ConfigureAvatar(Avatar::Avatar* avatar) {
    const bool playing = engine::Application::IsPlaying();
    if (avatar) {
        avatar->Initialize();
        avatar->ConfigureConstant(_constantData ? &*_constantData : nullptr);
        // The rig is given the address of the character's own data. Later assignments to
        // _customizedData change the contents but leave that address as it is.
        avatar->Configure(&_customizedData.Data);
        // Emptied first, so that a second rig does not add to the first one's entries. The rig's
        // own initializer goes ahead of those set on the character.
        childInitializers.clear();
        if (engine::Ref<ObjectInitializer> own = avatar->GetComponent<ObjectInitializer>())
            childInitializers.push_back(own);
        for (const engine::Ref<ObjectInitializer>& initializer : _animalInitializers)
            if (initializer) childInitializers.push_back(initializer);
        SortedRendererController = avatar->SortedRendererController();
        if (_internalEventHandler) _internalEventHandler->SetTarget(this);
        Avatar::AvatarConfigurator* configurator = avatar->Configurator().Get();
        if (playing) {
            if (_eventReceiver) _eventReceiver->SetActive(true);
            if (_dragCollider) _dragCollider->SetEnabled(true);
            avatar->OnOutfitChanged.Add(this, &Animal::HandleOutfitChanged);
        }
        ownedAreas.clear();
        if (configurator) {
            for (const engine::Ref<ActionArea>& area : configurator->Areas())
                if (area) ownedAreas.push_back(area);
        }
        // Looks the hands up through _avatar and not through the parameter, so _avatar must
        // already hold this rig.
        if (playing) UpdateAreasVariable(true);
        if (configurator) {
            if (_reactionAreas) _reactionAreas->Configure(*this, *configurator);
            if (Avatar::AvatarEquipmentAreas* equipment = configurator->EquipmentAreas().Get()) {
                // The rig is made after the scene's initialisation tree ran: its equipment areas start here.
                equipment->Initialize();
                // Requests to put on or take off equipment are raised by the rig's areas but
                // answered by the character.
                equipment->RequestEquipItem.Add(this, &Animal::HandleRequestEquipItem);
                equipment->RequestRemoveEquipment.Add(this, &Animal::HandleRequestRemoveEquipment);
            }
            configurator->SetEventReceiverTarget(this, engine::Ref<engine::Object>(&GetEntity()));
            if (_dragCollider) {
                configurator->SetupDragCollider(*_dragCollider);
                // The collider has just been set upright again. If an old count of 1 stayed while
                // the body lay at 90 degrees, TurnDragColliderWithBody would see no change and
                // leave the shape upright.
                _dragColliderQuarterTurns = 0;
                // The rig's own shape only gives the size: touches go to the character's collider.
                if (engine::CapsuleCollider2D* shape = configurator->DragCollider().Get()) shape->SetEnabled(false);
            }
        }
        return;
    }
    childInitializers.clear();
    SortedRendererController = nullptr;
    if (_internalEventHandler) _internalEventHandler->SetTarget(nullptr);
    if (_eventReceiver) _eventReceiver->SetActive(false);
    ownedAreas.clear();
    if (_reactionAreas) _reactionAreas->Clear();
    if (_dragCollider) _dragCollider->SetEnabled(false);
    UpdateAreasVariable(false);
}

// Publishes the hand areas to the entity's graph variables; an entity without variables is left
// alone.
void Animal::UpdateAreasVariable(bool wired) {
    engine::Ref<engine::Variables> variables = GetEntity().GetComponent<engine::Variables>();
    if (!variables) return;
    std::unique_ptr<AreaList>& list = AreaListOf(GetEntity());
    if (!wired) {
        // A graph that never had the list does not get one just to have it emptied.
        if (!variables->Has(ItemDraggableMessageRedirectionAreasKey)) return;
        list = std::make_unique<AreaList>();
        variables->Set(ItemDraggableMessageRedirectionAreasKey, engine::Ref<engine::Object>(list.get()));
        return;
    }
    // An existing list object is kept and only its contents are replaced, so a graph that already
    // holds it sees the new rig's hands.
    if (!list) list = std::make_unique<AreaList>();
    variables->Set(ItemDraggableMessageRedirectionAreasKey, engine::Ref<engine::Object>(list.get()));
    list->Areas.clear();
    // Only the hands take part, left before right. A rig without one of them gives a shorter list,
    // never an empty entry.
    if (ActionAreaAttach* left = AreaOf(AvatarBodyPart::LeftHand)) list->Areas.emplace_back(left);
    if (ActionAreaAttach* right = AreaOf(AvatarBodyPart::RightHand)) list->Areas.emplace_back(right);
}

void Animal::HandleOutfitChanged(AvatarBodyPart bodyPart) {
    // Reports a change of clothes as a Dressing interaction on that body part, so both the rig and
    // the character can react to it.
    Animal2::Commands::Interact interact(Animal2::Interaction::Dressing, bodyPart);
    ExecuteCommand(interact);
}

// ---- the rig's look and effects ----

void Animal::UpdateDataFromRig(Avatar::AvatarCharacterData& data) {
    // Results come back through data and the character's PresetsData, which the command is given
    // to write to. If it throws, ExecuteCommand logs that and saving goes on with what they hold
    // by then.
    Avatar::Commands::AvatarUpdateData command(data, &_customizedData.PresetsData);
    ExecuteCommand(command);
}

void Animal::PlayFx(FxKind kind, bool play, AvatarBodyPart bodyPart) {
    using Avatar::Commands::AvatarPlayFx;
    // Every kind other than Mud is sent as NewReminder, so a further FxKind needs its own branch
    // here.
    AvatarPlayFx command(kind == FxKind::Mud ? AvatarPlayFx::Fx::Mud : AvatarPlayFx::Fx::NewReminder,
                         play ? AvatarPlayFx::Mode::Play : AvatarPlayFx::Mode::Stop, bodyPart);
    ExecuteCommand(command);
}

// ---- drags, areas and poses ----

void Animal::OnLateUpdate() {
    ItemDraggable::OnLateUpdate();
    TurnDragColliderWithBody();
}

// Keeps the touch shape over a lying or upside-down body, working each time from the rig's upright
// shape so that errors cannot add up. The angle is rounded to quarter turns: 80 degrees gives 1,
// and -90 gives -1, which the double remainder turns into 3.
void Animal::TurnDragColliderWithBody() {
    if (!_dragCollider || !_avatar) return;
    const Avatar::AvatarConfigurator* configurator = _avatar->Configurator().Get();
    const AnimalLimpManager* limbs = _avatar->LimpManager().Get();
    if (!configurator || !configurator->DragCollider() || !limbs || !limbs->BodyTransform()) return;
    const engine::Transform& body = *limbs->BodyTransform();
    // While the rig turns, the shape takes the nearest quarter turn.
    const int quarterTurns = ((static_cast<int>(std::lround(body.LocalEulerAngles().z / 90.0f)) % 4) + 4) % 4;
    // Most of the work is skipped until the body reaches another quarter turn.
    if (quarterTurns == _dragColliderQuarterTurns) return;
    _dragColliderQuarterTurns = quarterTurns;
    const engine::CapsuleCollider2D& upright = *configurator->DragCollider();
    // The body's position in the character's own space is the point the shape turns about.
    const engine::Vector3 pivot3 = GetTransform().InverseTransformPoint(body.Position());
    const engine::Vector2 pivot{pivot3.x, pivot3.y};
    const engine::Vector2 fromPivot = upright.Offset() - pivot;
    // Each pass turns the offset 90 degrees counter-clockwise. With the pivot at (0, 1) and an
    // upright offset of (0, 1.5), the distance (0, 0.5) becomes (-0.5, 0), and the collider's
    // offset ends up at (-0.5, 1).
    engine::Vector2 turned = fromPivot;
    for (int turn = 0; turn < quarterTurns; ++turn)
        turned = {-turned.y, turned.x};
    // One or three quarter turns swap width and height, so 1 by 2 becomes 2 by 1; two turns keep
    // the size and move only the offset.
    const bool sideways = quarterTurns % 2 == 1;
    const engine::Vector2 size = upright.Size();
    _dragCollider->SetSize(sideways ? engine::Vector2{size.y, size.x} : size);
    _dragCollider->SetOffset(pivot + turned);
    // The direction has to change along with the size, or a capsule lying 2 by 1 would still be
    // marked as vertical.
    const auto across = upright.Direction() == engine::CapsuleDirection2D::Vertical
                            ? engine::CapsuleDirection2D::Horizontal
                            : engine::CapsuleDirection2D::Vertical;
    _dragCollider->SetDirection(sideways ? across : upright.Direction());
}

void Animal::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    // Being picked up ends whatever pose an area had given, such as sleeping.
    Animal2::Commands::SetPose& pose = Animal2::Commands::SetPose::GetStatic(Avatar::AvatarPose::Normal);
    ExecuteCommand(pose);
    // The first drag uses up the "new" mark. The cleared flag goes into the next save, so the
    // reminder does not come back after a reload.
    if (_customizedData.IsNew) {
        _customizedData.IsNew = false;
        PlayFx(FxKind::NewReminder, false, AvatarBodyPart::Base);
    }
}

void Animal::OnItemTriggeredArea(ActionArea& area) {
    ItemDraggable::OnItemTriggeredArea(area);
    // Without a rig there is no pose to take, but the base has still handled the area.
    if (_avatar) OnAnimalTriggeredAreaInternal(area);
}

bool Animal::CanAttachArea(ActionArea& area) {
    // Refuses areas owned by a character, this one's own included, before the base's rules are
    // asked. An area with no owner passes this test.
    if (dynamic_cast<Animal*>(area.Owner().Get())) return false;
    return ItemDraggable::CanAttachArea(area);
}

void Animal::OnAnimalTriggeredAreaInternal(ActionArea& area) {
    // The pose comes from the area. For Sleep the direction must be set before the command runs;
    // other poses leave that parameter alone.
    Animal2::Commands::SetPose& pose = Animal2::Commands::SetPose::GetStatic(area.AnimalPose());
    if (area.AnimalPose() == Avatar::AvatarPose::Sleep)
        pose.Parameters.Set(Avatar::AvatarPoseParameter::SleepDirection, static_cast<int>(area.SleepDirection()));
    ExecuteCommand(pose);
}

void Animal::OnItemAttachedToOwnedArea(ActionAreaAttach& area, ItemDraggable& item) {
    // The base deals with the attachment first; then the item is told which character now carries
    // it. Detaching below keeps the same order.
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    item.NotifyItemAttachedToAnimal(*this, area);
}

void Animal::OnItemDetachedFromOwnedArea(ActionAreaAttach& area, ItemDraggable& item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    item.NotifyItemDetachedFromAnimal(*this, area);
}

// ---- mud ----

void Animal::LetItemMud() {
    // The flag is set before the effect is updated, because UpdateMudEffect reads it. It is part
    // of the in-scene data, so mud is saved with the character.
    _inSceneData.IsDirty = true;
    UpdateMudEffect();
}

void Animal::CleanItemMud() {
    _inSceneData.IsDirty = false;
    UpdateMudEffect();
}

void Animal::UpdateMudEffect() {
    // Mud starts at the hip, while stopping names Base, as stopping the reminder does.
    PlayFx(FxKind::Mud, _inSceneData.IsDirty, _inSceneData.IsDirty ? AvatarBodyPart::Hip : AvatarBodyPart::Base);
}

// ---- positions ----

engine::Vector3 Animal::GetPosition(AvatarBodyPart bodyPart) {
    // Falls back to the character's own position without a word, whereas GetTransform below also
    // logs an error.
    if (_avatar) return _avatar->GetPosition(bodyPart);
    return Component::GetTransform().Position();
}

engine::Transform& Animal::GetTransform(AvatarBodyPart bodyPart) {
    if (_avatar) return _avatar->GetTransform(bodyPart);
    GameLogger::LogError(ClassName, "Animal not loaded, returning transform", this);
    return Component::GetTransform();
}

engine::Ref<engine::Transform> Animal::GetSitingMatchPivot() {
    // Empty without a rig, so callers must check; the two sleeping pivots follow the same rule.
    return _avatar ? _avatar->GetSitingMatchPivot() : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> Animal::GetStandSleepingMatchPivot() {
    return _avatar ? _avatar->GetStandSleepingMatchPivot() : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> Animal::GetLayDownSleepingMatchPivot() {
    return _avatar ? _avatar->GetLayDownSleepingMatchPivot() : engine::Ref<engine::Transform>();
}

// ---- object state ----

void Animal::UpdateObjectStateAfterLoad() {
    // A character that sits in no area keeps the state it was loaded with; otherwise it takes on
    // the area's.
    ActionAreaAttach* area = ParentArea().Get();
    if (!area) return;
    const ObjectState state = area->CurrentState();
    const bool withChildren = area->StateAffectsChildren();
    ToggleObject(state, withChildren);
    // The rig's own areas follow too, so what the character carries does not stay in another state
    // than the character.
    ToggleOwnedAreas(state, withChildren);
    if (state == ObjectState::InActiveAndHiding && SortedRendererController)
        SortedRendererController->ToggleRenderers(false);
}

void Animal::ToggleAttachAreas(bool isEnabled) {
    // Covers all areas listed by the rig's configurator, not only the ones AreaOf can name.
    for (const engine::Ref<ActionArea>& area : ownedAreas)
        if (area) area->ToggleArea(isEnabled ? ObjectState::Active : ObjectState::InActive, true);
}

// ---- the rig's areas ----

ActionAreaAttach* Animal::AreaOf(AvatarBodyPart part) const {
    // Expects a single body part and gives null for a missing rig, a missing configurator, an
    // unlisted part or an area the rig lacks. Combined parts are taken apart by SelectedAreas.
    if (!_avatar || !_avatar->Configurator()) return nullptr;
    const Avatar::AvatarConfigurator& configurator = *_avatar->Configurator();
    switch (part) {
    case AvatarBodyPart::LeftHand: return configurator.LeftHandArea().Get();
    case AvatarBodyPart::RightHand: return configurator.RightHandArea().Get();
    case AvatarBodyPart::Hat: return configurator.HatArea().Get();
    case AvatarBodyPart::Glasses: return configurator.GlassesArea().Get();
    case AvatarBodyPart::Mouth: return configurator.MouthDecorationArea().Get();
    default: return nullptr;
    }
}

namespace {
// For callers that cannot go on without the area: null becomes an exception naming the part. Code
// that can do without it calls AreaOf and checks.
ActionAreaAttach& Required(ActionAreaAttach* area, const char* what) {
    if (!area) throw engine::NullReferenceError(std::string("the character has no ") + what + " area");
    return *area;
}
} // namespace

ActionAreaAttach& Animal::Animal2LeftHandArea() const {
    return Required(AreaOf(AvatarBodyPart::LeftHand), "left-hand");
}
ActionAreaAttach& Animal::Animal2RightHandArea() const {
    return Required(AreaOf(AvatarBodyPart::RightHand), "right-hand");
}
ActionAreaAttach& Animal::Animal2HatArea() const {
    return Required(AreaOf(AvatarBodyPart::Hat), "hat");
}
ActionAreaAttach& Animal::Animal2GlassesArea() const {
    return Required(AreaOf(AvatarBodyPart::Glasses), "glasses");
}
ActionAreaAttach& Animal::MouthDecorationArea() const {
    return Required(AreaOf(AvatarBodyPart::Mouth), "mouth-decoration");
}

// Takes a mask of body parts. The result runs left hand, right hand, hat, glasses, whatever the
// mask, and leaves out areas the rig lacks. The mouth is not looked at: LeftHand combined with
// Mouth gives the left-hand area at most.
std::vector<ActionAreaAttach*> Animal::SelectedAreas(AvatarBodyPart areas) const {
    std::vector<ActionAreaAttach*> selected;
    for (AvatarBodyPart part :
         {AvatarBodyPart::LeftHand, AvatarBodyPart::RightHand, AvatarBodyPart::Hat, AvatarBodyPart::Glasses}) {
        if ((static_cast<int32_t>(areas) & static_cast<int32_t>(part)) == 0) continue;
        if (ActionAreaAttach* area = AreaOf(part)) selected.push_back(area);
    }
    return selected;
}

} // namespace QV::Brel::Core

// Stands outside the namespace, so the class is named in full.
ENGINE_REGISTER(QV::Brel::Core::Animal)
