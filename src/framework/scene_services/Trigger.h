#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "framework/scene_services/BindableEvent.h"

namespace JX::FromBrel::Game {

/// Senses entities that come into and leave its entity's 3D trigger collider, and passes on those on its layers
/// and, when it lists identifiers, carrying one of them. Contacts are looked at every fixed step.
class Trigger : public engine::Component {
public:
    static void Describe(engine::Type<Trigger>& type);

    /// Raised with the entity that came in or left.
    struct TriggerEvent : BindableEvent<engine::Entity&> {
        static void Describe(engine::Type<TriggerEvent>& type);
    };

    engine::Event<engine::Entity&>& OnEnter() { return _triggerEnterEvent.Listeners; }
    engine::Event<engine::Entity&>& OnExit() { return _triggerExitEvent.Listeners; }

    void SetLayerMask(uint32_t mask) { _layerMask = mask; }
    void SetIdentifiers(std::vector<std::string> identifiers) { _identifiers = std::move(identifiers); }

private:
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnDisable() override;
    // The other colliders inside the own trigger now.
    std::vector<engine::Ref<engine::Collider>> Inside() const;
    bool Passes(const engine::Entity& entity) const;

    TriggerEvent _triggerEnterEvent;
    TriggerEvent _triggerExitEvent;
    uint32_t _layerMask = 0xFFFFFFFFu;
    std::vector<std::string> _identifiers;

    std::vector<engine::Ref<engine::Collider>> _inside;
};

} // namespace JX::FromBrel::Game
