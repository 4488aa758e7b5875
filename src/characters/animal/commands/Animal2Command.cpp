/*
 * Carries out commands aimed at a character. Accept narrows the executor to an Animal, and the
 * concrete command then raises a named event with its arguments on the character's entity, sets a
 * graph variable or calls the animal directly. SetPose goes further: after its event it may slide
 * the character until a body part meets a point. A command obtained from GetStatic is a shared
 * instance whose fields the next such call overwrites, so it must be executed before GetStatic is
 * called again for that type.
 */
#include "characters/animal/commands/Animal2Command.h"

#include <array>

#include "characters/animal/Animal.h"
#include "characters/animal/commands/AnimalEventCommands.h"
#include "characters/animal/commands/AnimalItemCommands.h"
#include "characters/animal/commands/AnimateAnimal.h"
#include "characters/animal/commands/SetPose.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/graph/GraphEvents.h"
#include "engine/graph/Variables.h"
#include "items/areas/ActionArea.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Animal2::Commands {

void Animal2Command::Accept(JX::FromBrel::Utils::ICommandExecutor& target) {
    // The cast selects the overload for animals, which is virtual, so control ends in the concrete
    // command.
    if (auto* animal = dynamic_cast<Animal*>(&target)) Accept(*animal);
}

void Animal2Command::TriggerCustomEvent(engine::Entity& target, std::string_view name,
                                        std::span<const engine::Value> arguments) {
    engine::GraphEvents::RaiseWith(engine::Ref<engine::Entity>(&target), name, arguments);
}

// ---- SetPose ----

SetPose& SetPose::GetStatic(Avatar::AvatarPose pose) {
    static SetPose instance;
    instance._pose = pose;
    // Cleared so that nothing from an earlier pose carries over. The caller sets its own
    // parameters after this call and before executing the command.
    instance.Parameters.Clear();
    return instance;
}

void SetPose::Accept(Animal& animal) {
    // The argument lives while the event is raised; graphs copy what they keep.
    PoseParametersHolder argument;
    argument.Parameters = Parameters;
    const std::array<engine::Value, 2> arguments{engine::Value(static_cast<int>(_pose)),
                                                 engine::Value(engine::Ref<engine::Object>(&argument))};
    TriggerCustomEvent(animal.GetEntity(), EventName, arguments);
    MatchPose(animal);
}

void SetPose::MatchPose(Animal& animal) {
    using Avatar::AvatarPoseParameter;
    // Without a body part to match, the character is not moved.
    std::optional<int> target = Parameters.TryGet<int>(AvatarPoseParameter::MatchingTarget);
    if (!target) return;
    const auto bodyPart = static_cast<Avatar::AvatarBodyPart>(*target);
    engine::Ref<engine::Object> transformObject;
    if (engine::Value value = Parameters.Get(AvatarPoseParameter::MatchingTransform);
        value.Is<engine::Ref<engine::Object>>())
        transformObject = value.Get<engine::Ref<engine::Object>>();
    // The cast gives null both for an empty reference and for an object that is no Transform;
    // MatchingPosition is then the only possible goal.
    engine::Ref<engine::Transform> matchingTransform(dynamic_cast<engine::Transform*>(transformObject.Get()));
    std::optional<engine::Vector3> matchingPosition =
        Parameters.TryGet<engine::Vector3>(AvatarPoseParameter::MatchingPosition);
    // The event has already been raised by now, so only the move is dropped.
    if (!matchingTransform && !matchingPosition) {
        GameLogger::LogError("SetPose", "Don't know matching transform or position");
        return;
    }
    engine::Ref<Animal> animalRef(&animal);
    // The goal is read anew at every step: the point and the body part may both move.
    auto goal = [animalRef, matchingTransform, matchingPosition, bodyPart]() -> std::optional<engine::Vector3> {
        Animal* live = animalRef.Get();
        if (!live) return std::nullopt;
        engine::Vector3 point;
        // The transform wins over the fixed point. If it goes away during the move, the fixed
        // point takes over, and with none the move ends.
        if (matchingTransform.Get())
            point = matchingTransform->Position();
        else if (matchingPosition)
            point = *matchingPosition;
        else
            return std::nullopt;
        // Places the base so that the body part lands on the point. With the point at (5, 0, 0),
        // the hand at (2, 1, 0) and the base at (1, 0, 0), the offset is (1, 1, 0) and the goal
        // (4, -1, 0).
        return point - (live->GetPosition(bodyPart) - live->GetPosition(Avatar::AvatarBodyPart::Base));
    };
    const std::optional<bool> immediate = Parameters.TryGet<bool>(AvatarPoseParameter::Immediate);
    const float duration =
        Parameters.TryGet<float>(AvatarPoseParameter::MatchingDuration).value_or(DefaultMatchingDuration);
    // A move of no length is a jump.
    if ((immediate && *immediate) || duration <= 0.0f) {
        if (std::optional<engine::Vector3> at = goal()) animal.Component::GetTransform().SetPosition(*at);
        return;
    }
    const engine::Vector3 start = animal.Component::GetTransform().Position();
    const double startTime = engine::Time::GameTime();
    HasSequence = true;
    Sequence = engine::Tween::NewSequence();
    // The interval gives the sequence its length and moves nothing itself; the update callback
    // does the moving.
    Sequence.AppendInterval(duration);
    // The callback keeps its own handle, because by then the shared SetPose may hold a newer
    // sequence in its member, and Kill must end this one.
    engine::Sequence sequence = Sequence;
    Sequence.OnUpdate([animalRef, goal, start, startTime, duration, sequence]() {
        Animal* live = animalRef.Get();
        std::optional<engine::Vector3> at = goal();
        // The move ends with the character or its target.
        if (!live || !at) {
            sequence.Kill();
            return;
        }
        // With a duration of 0.5 and 0.2 elapsed, t is 0.4. The clamp keeps a late frame from
        // overshooting the goal.
        const float t = std::clamp(static_cast<float>((engine::Time::GameTime() - startTime) / duration), 0.0f, 1.0f);
        // Blends from the fixed start to the goal as it is now: from x 0 to x 10, t 0.4 gives 4,
        // and t 1 gives the goal wherever it has moved.
        live->Component::GetTransform().SetPosition(start + (*at - start) * t);
    });
    Sequence.SetTarget(animal);
}

// ---- graph events ----

SetFace& SetFace::GetStatic(AnimalFaceType faceType, float duration) {
    static SetFace instance;
    instance._faceType = faceType;
    instance._duration = duration;
    return instance;
}

void SetFace::Accept(Animal& animal) {
    const std::array<engine::Value, 2> arguments{static_cast<int>(_faceType), _duration};
    TriggerCustomEvent(animal.GetEntity(), "SetFace", arguments);
}

LookAt& LookAt::GetStatic(engine::Vector3 worldPos) {
    static LookAt instance;
    instance._worldPos = worldPos;
    return instance;
}

void LookAt::Accept(Animal& animal) {
    const std::array<engine::Value, 1> arguments{_worldPos};
    TriggerCustomEvent(animal.GetEntity(), "LookAt", arguments);
}

ReachItem& ReachItem::GetStatic(bool leftHand, engine::Vector3 worldPos) {
    static ReachItem instance;
    instance._leftHand = leftHand;
    instance._worldPos = worldPos;
    return instance;
}

void ReachItem::Accept(Animal& animal) {
    const std::array<engine::Value, 2> arguments{_leftHand, _worldPos};
    TriggerCustomEvent(animal.GetEntity(), "ReachItem", arguments);
}

DoMouthAction& DoMouthAction::GetStatic(Avatar::MouthActionType actionType) {
    static DoMouthAction instance;
    instance._actionType = actionType;
    return instance;
}

void DoMouthAction::Accept(Animal& animal) {
    const std::array<engine::Value, 1> arguments{static_cast<int>(_actionType)};
    TriggerCustomEvent(animal.GetEntity(), "DoMouthAction", arguments);
}

EmojiAttach& EmojiAttach::GetStatic(std::string emojiSettingKey) {
    static EmojiAttach instance;
    instance._emojiSettingKey = std::move(emojiSettingKey);
    return instance;
}

void EmojiAttach::Accept(Animal& animal) {
    // A character without constant data counts as one that may not use emoji.
    if (!animal.ConstantData() || !animal.ConstantData()->CanUseEmoji) return;
    const std::array<engine::Value, 1> arguments{_emojiSettingKey};
    TriggerCustomEvent(animal.GetEntity(), "EmojiAttach", arguments);
}

Interact::Interact(Interaction interaction, Avatar::AvatarBodyPart bodyPart, ActionArea* area, ItemDraggable* item)
    : _interaction(interaction), _bodyPart(bodyPart), _area(area), _item(item) {}

void Interact::Accept(Animal& animal) {
    // Four arguments go out in either case: the shorter constructor leaves area and item as empty
    // references, so the positions stay the same for the graph.
    const std::array<engine::Value, 4> arguments{static_cast<int>(_interaction), static_cast<int>(_bodyPart),
                                                 engine::Value(_area), engine::Value(_item)};
    TriggerCustomEvent(animal.GetEntity(), "Interact", arguments);
}

void SetEmojiPoseAction::Accept(Animal& animal) {
    if (animal.Age() == Core::AgeType::Baby) return;
    const std::array<engine::Value, 1> arguments{_parameters};
    TriggerCustomEvent(animal.GetEntity(), "SetEmojiPoseAction", arguments);
}

void SetEmojiPoseActionEnable::Accept(Animal& animal) {
    engine::Ref<engine::Variables> variables = animal.GetEntity().GetComponent<engine::Variables>();
    // A character with no Variables component is left as it is.
    if (variables) variables->Set(CanTriggerEmojiPoseAction, _enabled);
}

// ---- poses played by name ----

void AnimateAnimal::Accept(Animal& animal) {
    std::string poseName = _poseName;
    if (_randomInCategory) {
        // The pick replaces the name; a category that yields no pose ends the command without an
        // event.
        Avatar::AvatarPoseDefinition* pose = Avatar::AvatarVisualDatabase::Instance().GetRandomPoseFrom(_poseCategory);
        if (!pose) return;
        poseName = pose->Name();
    }
    SetPose& setPose = SetPose::GetStatic(Avatar::AvatarPose::Animating);
    // GetStatic cleared the parameters and only the name is set here, so SetPose finds no
    // MatchingTarget and leaves the character in place.
    setPose.Parameters.Set(Avatar::AvatarPoseParameter::AnimatingPose, poseName);
    animal.ExecuteCommand(setPose);
}

// ---- held items ----

void AttachToActionArea::Accept(Animal& animal) {
    std::vector<ItemDraggable*> failed;
    animal.AttachToActionArea(_areas, _items, UseTween, SetInitialPositionToArea, failed);
    if (_collector) {
        // The leftovers go behind whatever the collector already holds, and placing them is then
        // up to the caller. Without a collector, each item tries to attach by itself.
        _collector->insert(_collector->end(), failed.begin(), failed.end());
        return;
    }
    for (ItemDraggable* item : failed)
        item->TryToAttach({}, std::nullopt, true);
}

EnableActionArea& EnableActionArea::GetStatic(Avatar::AvatarBodyPart areas, ObjectState state) {
    static EnableActionArea instance;
    instance._areas = areas;
    instance._objectState = state;
    return instance;
}

void EnableActionArea::Accept(Animal& animal) {
    animal.EnableActionArea(_areas, _objectState);
}

void GetItems::Accept(Animal& animal) {
    animal.GetItemsFrom(_areas, _items);
}

void ReleaseItems::Accept(Animal& animal) {
    animal.TryReleaseItemsFrom(_areas, _releasedItems);
}

void RedirectItems::Accept(Animal& animal) {
    animal.RedirectItems(_areas);
}

} // namespace QV::Brel::Core::Animal2::Commands
