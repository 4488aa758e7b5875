/*
 * Declares an ItemDraggable that overrides four notifications and pairs each with a content-bound
 * event. The area events hand over the area and the attach-to-hand event the character, while the
 * detach-from-hand event hands over nothing.
 */
#pragma once

#include "framework/scene_services/BindableEvent.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

/// An item whose comings and goings between areas and characters' hands content can listen to.
class ItemDraggableWithEventSlots : public ItemDraggable {
public:
    static void Describe(engine::Type<ItemDraggableWithEventSlots>& type);

    // A named struct rather than a bare BindableEvent, so that the type can have its own Describe
    // and registration; attaching and detaching share it.
    struct AreaEvent : JX::FromBrel::Game::BindableEvent<ActionArea&> {
        static void Describe(engine::Type<AreaEvent>& type);
    };
    // The character that owns the hand.
    struct AttachedToAnimalHandEvent : JX::FromBrel::Game::BindableEvent<SaveableObject&> {
        static void Describe(engine::Type<AttachedToAnimalHandEvent>& type);
    };
    struct DetachedEvent : JX::FromBrel::Game::BindableEvent<> {
        static void Describe(engine::Type<DetachedEvent>& type);
    };

    // An override of this class in a subclass must call it, or the bound calls and the base
    // handling are both lost.
    void OnAttachedToArea(ActionArea& area) override;
    void OnDetachedFromArea(ActionArea& area) override;
    void HandleOnAttachedToAnimalHand(SaveableObject& animal) override;
    void HandleOnDetachedFromAnimalHand(SaveableObject& animal) override;

    AreaEvent onAttachedToArea;
    AreaEvent onDetachedFromArea;
    AttachedToAnimalHandEvent onAttachedToAnimalHand;
    DetachedEvent onDetachedFromAnimalHand;
};

} // namespace QV::Brel::Core
