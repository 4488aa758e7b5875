#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/animal/Animal2CustomizedData.h"
#include "characters/animal/AnimalInSceneData.h"
#include "characters/animal/IAnimalParts.h"
#include "characters/look/AvatarEnums.h"
#include "characters/rig/Avatar.h"
#include "engine/physics/Colliders2D.h"
#include "framework/commands/ICommandExecutor.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "items/avatar/AvatarPose.h"
#include "items/avatar/IPoseInfo.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/ids/AnimalType.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Core {

class ActionAreaAttach;
class ItemEquipment;
class ItemHat;
class ItemGlasses;

namespace Avatar {
class AvatarCharacterDefinition;
} // namespace Avatar

namespace Animal2 {
// How a character's face looks for a while.
enum class AnimalFaceType : int { Normal = 0, Sleeping = 1, Happy = 2, Crying = 3 };
} // namespace Animal2

/// A character standing in a scene, person or animal: a draggable item that wears one rig, keeps the character's
/// saved look and state in its object row, wires the rig's areas to itself and carries out every command aimed at
/// the character. It can be unloaded while the scene stays open: the rig and what it holds then live only as rows.
class Animal : public ItemDraggable, public Avatar::IPoseInfo, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<Animal>& type);

    static constexpr std::string_view ClassName = "Animal";
    static constexpr const char* AnimalTypeKey = "AnimalType";
    static constexpr const char* CustomizedDataKey = "CustomizedData";
    static constexpr const char* InSceneDataKey = "InSceneData";
    // The name the scene gives the character: a character is made from its row's template, which names none.
    static constexpr const char* NameKey = "Name";
    static constexpr const char* ItemDraggableMessageRedirectionAreasKey = "Areas";
    // Game 0, scene 1000, item 0: the item id of every character.
    static constexpr int Animal2ItemID = 1000;
    // The type an animal reads when its row names none.
    static constexpr AnimalType DefaultAnimalType = AnimalType::Human01;

    // Commands: the rig first (while playing and loaded), then the animal.
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    // Set-up.
    void Initialize() override;
    void HandleSceneInitialized() override;

    // Saved values on a bare extension; used by the look persistence and the character tables.
    static AnimalType SaveDataExt_GetAnimalType(const std::shared_ptr<SaveDataExt>& ext);
    static Animal2::Animal2CustomizedData SaveDataExt_GetCustomizedData(const std::shared_ptr<SaveDataExt>& ext);
    static void SaveDataExt_SetCustomizedData(const std::shared_ptr<SaveDataExt>& ext,
                                              Animal2::Animal2CustomizedData data);
    static bool SaveDataExt_IsHidden(const std::shared_ptr<SaveDataExt>& ext);
    static void SaveDataExt_SetHidden(const std::shared_ptr<SaveDataExt>& ext, bool hidden);
    static bool SaveDataExt_IsNew(const std::shared_ptr<SaveDataExt>& ext);

    // Reading a record without applying it; false for a record without a key/value extension.
    bool PeekSaveData(const SaveData& saveData);
    void PeekSaveDataAndInstantiateAvatar(const SaveData& saveData);
    void SetupAvatar();
    void EnsureCharacterData();
    void CopyDataFromDefinition(const Avatar::AvatarCharacterDefinition& definition);

    // Loading and saving the character's own sub-tree while the scene stays open.
    void Load();
    // True when an avatar exists afterwards.
    bool LoadInternal();
    void Unload();
    // Drops the avatar and what it holds without writing anything.
    void UnloadWithoutWrite();
    void CC_UnloadWithoutSave();
    void SaveAnimalHierarchy();
    void DestroyAvatar();
    void CC_LoadCustomizedData();

    // Held items, accessories and equipment requests.
    void AttachToActionArea(Avatar::AvatarBodyPart areas, std::span<ItemDraggable* const> itemsTryToAttach,
                            bool useTween, bool setInitialPositionToArea, std::vector<ItemDraggable*>& failedToAttach);
    void EnableActionArea(Avatar::AvatarBodyPart areas, ObjectState objectState);
    void TryReleaseItemsFrom(Avatar::AvatarBodyPart areas, std::vector<ItemDraggable*>& releasedItems);
    int GetItemCount(Avatar::AvatarBodyPart areas);
    void GetItemsFrom(Avatar::AvatarBodyPart areas, std::vector<ItemDraggable*>& items);
    void RedirectItems(Avatar::AvatarBodyPart areas);
    void CC_ChangeAccessoriesAccordingToPresets();
    bool CC_ChangeHatTo(const std::string& hatName);
    bool CC_ChangeGlassesTo(const std::string& glassesName);
    bool MakeSpaceForNewItem(ActionAreaAttach& area, const std::function<bool(ItemDraggable&)>& hasSameItem);
    static bool IsSameHat(ItemDraggable& item, const std::string& hatName);
    static bool IsSameGlasses(ItemDraggable& item, const std::string& glassesName);
    void HandleRequestEquipItem(ItemDraggable& item, std::vector<engine::Ref<ActionArea>>& ignoreAreas);
    void HandleRequestRemoveEquipment(QVCommon::QVRaycastHit hit, Avatar::AvatarVisualDefinitionType type,
                                      std::vector<engine::Ref<ActionArea>>& ignoreAreas);
    void SettleSwappedEquipment(ItemDraggable& item, std::span<const engine::Ref<ActionArea>> ignoreAreas);

    // Where the character is.
    engine::Vector3 GetPosition(Avatar::AvatarBodyPart bodyPart);
    engine::Transform& GetTransform(Avatar::AvatarBodyPart bodyPart);
    using engine::Component::GetTransform;
    engine::Ref<engine::Transform> GetSitingMatchPivot() override;
    engine::Ref<engine::Transform> GetStandSleepingMatchPivot() override;
    engine::Ref<engine::Transform> GetLayDownSleepingMatchPivot() override;

    // Mud.
    void LetItemMud();
    void CleanItemMud();

    void ToggleAttachAreas(bool isEnabled);
    void UpdateObjectStateAfterLoad();
    // Takes the area's pose, loaded or not.
    void OnAnimalTriggeredAreaInternal(ActionArea& area);
    // Graph-callable; the face and the pose go through the animal's commands instead.
    void ChangeFaceType(Animal2::AnimalFaceType /*faceType*/, float /*time*/) {}
    void SetPose(Avatar::AvatarPose /*pose*/, Avatar::AvatarSleepDirection /*direction*/) {}

    // Drags, areas and what happens in the character's own areas.
    void HandleOnDragStartSpecificActions() override;
    void OnItemTriggeredArea(ActionArea& area) override;
    // No character is held by another character's areas.
    bool CanAttachArea(ActionArea& area) override;
    void OnItemAttachedToOwnedArea(ActionAreaAttach& area, ItemDraggable& item) override;
    void OnItemDetachedFromOwnedArea(ActionAreaAttach& area, ItemDraggable& item) override;

    // Properties.
    AnimalType GetAnimalType() const { return _animalType; }
    void SetAnimalType(AnimalType type) { _animalType = type; }
    bool IsNew() const { return _customizedData.IsNew; }
    bool IsHidden() const { return _customizedData.IsHidden; }
    int UsageCount() const { return _customizedData.Usage; }
    Core::AgeType Age() const { return _customizedData.Data.Age; }
    bool IsLoaded() const { return static_cast<bool>(_avatar); }
    bool HasMud() const { return _inSceneData.IsDirty; }
    const Animal2::Animal2CustomizedData& CustomizedData() const { return _customizedData; }
    Animal2::Animal2CustomizedData& CustomizedData() { return _customizedData; }
    const Animal2::AnimalInSceneData& InSceneData() const { return _inSceneData; }
    const std::optional<Avatar::AvatarCharacterConstantData>& ConstantData() const { return _constantData; }
    void SetConstantData(std::optional<Avatar::AvatarCharacterConstantData> data) { _constantData = std::move(data); }
    const engine::Ref<Avatar::Avatar>& GetAvatar() const { return _avatar; }
    // The rig's areas; they need a loaded avatar.
    ActionAreaAttach& Animal2LeftHandArea() const;
    ActionAreaAttach& Animal2RightHandArea() const;
    ActionAreaAttach& Animal2HatArea() const;
    ActionAreaAttach& Animal2GlassesArea() const;
    ActionAreaAttach& MouthDecorationArea() const;

    // How a scene finds or makes its character context; with none set, the animal joins no context.
    static inline std::function<Animal2::IAnimalContextRegistry*()> ContextRegistry;

protected:
    void OnLateUpdate() override;

private:
    // The drag shape is the rig's upright one; a sleeper's rig lies turned on its side, and so must the shape, or
    // touches find the character in the air above its legs and miss its head.
    void TurnDragColliderWithBody();
    void SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container);
    void SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container);
    void TakeStoredName(const std::string& name);
    enum class FxKind { NewReminder, Mud };
    void InstantiateAvatar();
    void ConfigureAvatar(Avatar::Avatar* avatar);
    void UpdateDataFromRig(Avatar::AvatarCharacterData& data);
    void PlayFx(FxKind kind, bool play, Avatar::AvatarBodyPart bodyPart);
    void UpdateMudEffect();
    void UpdateAreasVariable(bool wired);
    void HandleOutfitChanged(Avatar::AvatarBodyPart bodyPart);
    // The selected areas among left hand, right hand, hat and glasses, in that order.
    std::vector<ActionAreaAttach*> SelectedAreas(Avatar::AvatarBodyPart areas) const;
    ActionAreaAttach* AreaOf(Avatar::AvatarBodyPart part) const;
    void WriteClearedPresetsToCharacterRow();

    std::vector<engine::Ref<ObjectInitializer>> _animalInitializers;
    engine::Ref<Animal2::IAnimalReactionAreas> _reactionAreas;
    engine::Ref<engine::Component> _stateMachine;
    engine::Ref<Animal2::IAnimalEventHandler> _internalEventHandler;
    engine::Ref<engine::CapsuleCollider2D> _dragCollider;
    // Quarter turns of the rig the drag shape was last turned for.
    int _dragColliderQuarterTurns = 0;
    engine::Ref<engine::Entity> _eventReceiver;
    AnimalType _animalType = DefaultAnimalType;
    Animal2::AnimalInSceneData _inSceneData;
    Animal2::Animal2CustomizedData _customizedData;
    std::optional<Avatar::AvatarCharacterConstantData> _constantData;
    engine::Ref<Avatar::Avatar> _avatar;
    bool _saveHandlersInjected = false;
    // A record was read: the look comes from it, not from the definition.
    bool _recordRead = false;
};

} // namespace QV::Brel::Core
