#pragma once

#include <span>
#include <string_view>

#include "engine/graph/Graph.h"
#include "engine/tween/Tween.h"

namespace MyGame::Graphs {

/// A character's behaviour: it answers what the character's commands tell it (a pose, something to look at or reach
/// for, a bite, a face, an emoji, a thing in a hand, a change of clothes, the house going into edit mode) with the
/// rig's own events, and brings eyes, arms, mouth and face back to rest a moment later.
class CharacterGraph : public engine::Graph {
public:
    static void Describe(engine::Type<CharacterGraph>&) {}

    // Seconds after the last look or reach before eyes and arm go back.
    static constexpr float LookAtTimeout = 1.0f;
    static constexpr float ReachTimeout = 0.6f;
    // How long the mouth stays open for a bite or a sip.
    static constexpr float MouthOpenSeconds = 0.35f;
    static constexpr float EmojiSeconds = 3.0f;
    static constexpr float HappySeconds = 1.5f;

protected:
    void OnBegin() override;
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override;
    void OnDisable() override;

private:
    // Raises the event on the character after `seconds`, replacing what `timer` waited for.
    void After(engine::TweenHandle& timer, float seconds, std::function<void(const engine::Ref<engine::Entity>&)> then);
    void SetFace(int faceType, float duration);
    void Rest();

    engine::TweenHandle _lookTimer;
    engine::TweenHandle _reachTimer[2];
    engine::TweenHandle _mouthTimer;
    engine::TweenHandle _emojiTimer;
    engine::TweenHandle _faceTimer;
};

} // namespace MyGame::Graphs
