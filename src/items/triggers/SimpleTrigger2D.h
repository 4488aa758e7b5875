#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision2D.h"

namespace QV::Brel::Core {

/// Tells who enters and leaves its trigger collider; with identifiers set, only colliders whose object carries one
/// of them count.
class SimpleTrigger2D : public engine::Component, public engine::ICollisionHandler2D {
public:
    static void Describe(engine::Type<SimpleTrigger2D>& type);

    engine::Event<engine::Collider2D&> OnEnterSimpleTrigger2D;
    engine::Event<engine::Collider2D&> OnExitSimpleTrigger2D;

    void SetIdentifiers(std::vector<std::string> identifiers) { _identifiers = std::move(identifiers); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool Counts(const engine::Collider2D& other) const;

    std::vector<std::string> _identifiers;
};

} // namespace QV::Brel::Core
