#pragma once

#include "engine/core/Component.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"

namespace QV::Brel::Core {

class Animal;

/// On a character's touch collider: a touch on it sorts like the character, so the one drawn in front is picked.
class AnimalRaycastReceiver : public engine::Component, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<AnimalRaycastReceiver>& type);

    Animal* GetAnimal() const { return _animal.Get(); }
    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    engine::Ref<Animal> _animal;
};

/// Something that can show a bubble, as content defines it.
class IBubble {
public:
    virtual ~IBubble() = default;
    virtual void AddBubble() = 0;
};

/// Asks an object to add a bubble, when it can show one.
class BubbleController : public engine::Component {
public:
    static void Describe(engine::Type<BubbleController>& type);
    static void AppendBubble(engine::Entity* go);
};

} // namespace QV::Brel::Core
