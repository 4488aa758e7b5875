/*
 * Drives a character's rig from high-level events: OnEvent matches the event name, checks argument
 * types and raises lower-level Avatar events on the character itself. Looking, reaching, mouth
 * actions, emojis and timed faces are temporary, so each has a timer that After restarts and whose
 * callback raises the event that undoes it. The timers carry the state between events and are
 * killed on disable and on leaving edit mode. An event with an unknown name or unfitting leading
 * arguments is ignored.
 */
#include "graphs/characters/CharacterGraph.h"

#include "characters/commands/AvatarPlayFx.h"
#include "characters/context/AnimalContext.h"
#include "engine/core/Entity.h"
#include "engine/graph/GraphEvents.h"
#include "engine/graph/Variables.h"
#include "items/avatar/AvatarPose.h"
#include "items/avatar/MouthActionType.h"

namespace MyGame::Graphs {

using engine::GraphEvents;
using engine::Ref;
using engine::Value;
using Fx = QV::Brel::Core::Avatar::Commands::AvatarPlayFx::Fx;
using Mode = QV::Brel::Core::Avatar::Commands::AvatarPlayFx::Mode;

namespace {

// The character's events, in the order the character's commands give their arguments.
enum class Interaction { ItemInPosition = 0, ItemDetachedFrom = 1, Dressing = 2, Eating = 3, Drinking = 4 };
enum class Face { Normal = 0, Sleeping = 1, Happy = 2, Crying = 3 };
// Body-part values as Interact receives them in its second argument. They are compared for
// equality, not tested as bits.
constexpr int LeftHand = 2;
constexpr int RightHand = 4;
constexpr const char* CanTriggerEmojiPoseAction = "canTriggerEmojiPoseAction";

// The bound is checked before the element is read, so asking for an argument the caller left out
// simply gives false.
bool IsInt(std::span<const Value> arguments, size_t index) {
    return index < arguments.size() && arguments[index].Is<int>();
}

bool IsBool(std::span<const Value> arguments, size_t index) {
    return index < arguments.size() && arguments[index].Is<bool>();
}

bool IsString(std::span<const Value> arguments, size_t index) {
    return index < arguments.size() && arguments[index].Is<std::string>();
}

} // namespace

void CharacterGraph::OnBegin() {
    Rest();
}

// Also used by OnEvent when edit mode ends. Killing a timer cancels its undo, so a caller that
// keeps the character in use has to raise the rest events itself.
void CharacterGraph::OnDisable() {
    for (engine::TweenHandle* timer :
         {&_lookTimer, &_reachTimer[0], &_reachTimer[1], &_mouthTimer, &_emojiTimer, &_faceTimer})
        timer->Kill();
}

// Each handle holds one pending undo, and a repeat within the wait replaces it: after two LookAt
// events one second apart, the gaze returns LookAtTimeout after the second, not the first.
void CharacterGraph::After(engine::TweenHandle& timer, float seconds,
                           std::function<void(const Ref<engine::Entity>&)> then) {
    timer.Kill();
    // The timer raises on the character, not on this graph, which a restart may replace meanwhile.
    Ref<engine::Entity> self(Self());
    timer = engine::Tween::NewSequence()
                .AppendInterval(seconds)
                .AppendCallback([self, then = std::move(then)] {
                    if (self) then(self);
                })
                .SetTarget(Self());
}

void CharacterGraph::Rest() {
    Ref<engine::Entity> self(Self());
    GraphEvents::Raise(self, "AvatarOpenEyes", true, true);
    GraphEvents::Raise(self, "AvatarOpenMouth", false);
}

// Sets tears, eyes and mouth on each call, so nothing of the former face remains. SetFace(3, 2.0f)
// plays tears, opens the eyes, closes the mouth and after two seconds raises SetFace with 0 and
// -1, which OnEvent turns into a call here; that call starts no timer, because -1 fails the
// duration test.
void CharacterGraph::SetFace(int faceType, float duration) {
    Ref<engine::Entity> self(Self());
    // Killed even when the new face has no duration; otherwise an older timer would still reset it
    // to Normal.
    _faceTimer.Kill();
    GraphEvents::Raise(self, "AvatarPlayFx", static_cast<int>(Fx::Tear),
                       static_cast<int>(faceType == static_cast<int>(Face::Crying) ? Mode::Play : Mode::Stop));
    const bool sleeping = faceType == static_cast<int>(Face::Sleeping);
    GraphEvents::Raise(self, "AvatarOpenEyes", !sleeping, !sleeping);
    GraphEvents::Raise(self, "AvatarOpenMouth", faceType == static_cast<int>(Face::Happy));
    if (duration > 0.0f && faceType != static_cast<int>(Face::Normal))
        After(_faceTimer, duration, [](const Ref<engine::Entity>& character) {
            GraphEvents::Raise(character, "SetFace", static_cast<int>(Face::Normal), -1.0f);
        });
}

void CharacterGraph::OnEvent(std::string_view name, std::span<const Value> arguments) {
    using QV::Brel::Core::Avatar::AvatarPose;
    using QV::Brel::Core::Avatar::MouthActionType;
    Ref<engine::Entity> self(Self());
    if (name == "SetPose" && IsInt(arguments, 0)) {
        // Always with the parameters: the rig's command keeps the last ones otherwise.
        if (arguments.size() > 1)
            GraphEvents::RaiseWith(self, "AvatarSetPose", arguments.first(2));
        else
            GraphEvents::Raise(self, "AvatarSetPose", arguments[0].Get<int>());
        const bool asleep = arguments[0].Get<int>() == static_cast<int>(AvatarPose::Sleep);
        GraphEvents::Raise(self, "AvatarOpenEyes", !asleep, !asleep);
        // Over the top of the head, which the effect keeps to as the sleeper settles into the bed.
        GraphEvents::Raise(self, "AvatarPlayFx", static_cast<int>(Fx::Sleep),
                           static_cast<int>(asleep ? Mode::Play : Mode::Stop),
                           static_cast<int>(QV::Brel::Core::Avatar::AvatarBodyPart::HeadTop));
    } else if (name == "LookAt" && !arguments.empty()) {
        GraphEvents::RaiseWith(self, "AvatarLookAt", arguments.first(1));
        After(_lookTimer, LookAtTimeout,
              [](const Ref<engine::Entity>& character) { GraphEvents::Raise(character, "AvatarLookAtDefault"); });
    } else if (name == "ReachItem" && IsBool(arguments, 0) && arguments.size() > 1) {
        const bool left = arguments[0].Get<bool>();
        GraphEvents::RaiseWith(self, "AvatarReachItem", arguments.first(2));
        // Each arm has its own timer, index 0 for left and 1 for right, so reaching with one does
        // not cut short the other.
        After(_reachTimer[left ? 0 : 1], ReachTimeout, [left](const Ref<engine::Entity>& character) {
            GraphEvents::Raise(character, "AvatarStopReaching", left);
        });
    } else if (name == "DoMouthAction" && IsInt(arguments, 0)) {
        const auto action = static_cast<MouthActionType>(arguments[0].Get<int>());
        if (action == MouthActionType::None) {
            _mouthTimer.Kill();
            GraphEvents::Raise(self, "AvatarOpenMouth", false);
            return;
        }
        GraphEvents::Raise(self, "AvatarOpenMouth", true);
        After(_mouthTimer, MouthOpenSeconds,
              [](const Ref<engine::Entity>& character) { GraphEvents::Raise(character, "AvatarOpenMouth", false); });
    } else if (name == "SetFace" && IsInt(arguments, 0)) {
        // A missing or None duration becomes -1, which sets no timer and holds the face until
        // something changes it.
        float duration = arguments.size() > 1 && !arguments[1].IsNone() ? arguments[1].Get<float>() : -1.0f;
        SetFace(arguments[0].Get<int>(), duration);
    } else if (name == "EmojiAttach" && IsString(arguments, 0)) {
        GraphEvents::RaiseWith(self, "AvatarEmojiAttach", arguments.first(1));
        After(_emojiTimer, EmojiSeconds, [](const Ref<engine::Entity>& character) {
            GraphEvents::Raise(character, "AvatarEmojiAttach", std::string());
        });
    } else if (name == "SetEmojiPoseAction" && IsString(arguments, 0)) {
        engine::Variables* variables = Self().GetComponent<engine::Variables>().Get();
        // Only a variable that exists and equals false blocks the action; without the component or
        // the variable it goes through.
        if (variables && variables->Has(CanTriggerEmojiPoseAction) &&
            variables->Get(CanTriggerEmojiPoseAction) == Value(false))
            return;
        GraphEvents::RaiseWith(self, "AvatarSetEmojiPoseAction", arguments.first(1));
    } else if (name == "Interact" && IsInt(arguments, 0) && IsInt(arguments, 1)) {
        const auto interaction = static_cast<Interaction>(arguments[0].Get<int>());
        const int bodyPart = arguments[1].Get<int>();
        switch (interaction) {
        case Interaction::ItemInPosition:
            // Something is in the hand now: the arm stops reaching for it.
            if (bodyPart == LeftHand || bodyPart == RightHand) {
                const bool left = bodyPart == LeftHand;
                // Body part 4 gives left = false, so timer 1 is killed and the right arm released.
                // Without the kill the timer would raise the same stop again later.
                _reachTimer[left ? 0 : 1].Kill();
                GraphEvents::Raise(self, "AvatarStopReaching", left);
            }
            break;
        case Interaction::Dressing:
            GraphEvents::Raise(self, "AvatarPlayFx", static_cast<int>(Fx::EquipItem), static_cast<int>(Mode::Play),
                               bodyPart);
            SetFace(static_cast<int>(Face::Happy), HappySeconds);
            break;
        case Interaction::Eating:
        case Interaction::Drinking: SetFace(static_cast<int>(Face::Happy), HappySeconds); break;
        case Interaction::ItemDetachedFrom: break;
        }
    } else if (name == "AnimalContext" && IsInt(arguments, 0)) {
        using Events = QV::Brel::Core::AnimalContext::Events;
        // Leaving edit mode the character drops what it was doing: eyes, arms and face go back to rest.
        if (static_cast<Events>(arguments[0].Get<int>()) == Events::ExitEditMode) {
            // Timers go first, so that no undo left from before fires after the reset. Gaze and
            // both arms are then released by hand, since their timers no longer will do it.
            OnDisable();
            GraphEvents::Raise(self, "AvatarLookAtDefault");
            GraphEvents::Raise(self, "AvatarStopReaching", true);
            GraphEvents::Raise(self, "AvatarStopReaching", false);
            SetFace(static_cast<int>(Face::Normal), -1.0f);
        }
    }
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::CharacterGraph)
