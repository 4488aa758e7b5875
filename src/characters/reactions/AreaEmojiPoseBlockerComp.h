#pragma once

#include "engine/core/Component.h"

namespace QV::Brel::Core {
class ActionAreaAttach;
class ItemDraggable;
} // namespace QV::Brel::Core

namespace QV::Brel::Core::Animal2 {

/// Keeps a character from playing emoji poses while it sits in this area: a character that arrives is told it may
/// not, and told it may again when it leaves.
class AreaEmojiPoseBlockerComp : public engine::Component {
public:
    static void Describe(engine::Type<AreaEmojiPoseBlockerComp>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleAttached(ActionAreaAttach& area, ItemDraggable& item);
    void HandleDetached(ActionAreaAttach& area, ItemDraggable& item);

    // The area on this object; taken from it when the template names none.
    engine::Ref<ActionAreaAttach> _actionArea;
    // The area subscribed to, so that a changed field still unsubscribes the right one.
    engine::Ref<ActionAreaAttach> _listenedArea;
};

} // namespace QV::Brel::Core::Animal2
