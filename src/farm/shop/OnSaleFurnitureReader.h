#pragma once

#include "engine/core/Component.h"

namespace engine {
class VectorSpriteRenderer;
}

namespace MyGame::Shop {

/// Shows today's on-sale piece on a sprite in the world, as it is when the object is enabled.
class OnSaleFurnitureReader : public engine::Component {
public:
    static void Describe(engine::Type<OnSaleFurnitureReader>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::VectorSpriteRenderer> _spriteRenderer;
};

} // namespace MyGame::Shop
