#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/render/VectorSpriteRenderer.h"

namespace MyGame::Wallet {

/// One pooled icon flying into the currency bar.
class FlyingItemFx : public engine::Component {
public:
    static void Describe(engine::Type<FlyingItemFx>& type);

    void SetSprite(const engine::Asset<engine::VectorSprite>& sprite);

private:
    engine::Ref<engine::VectorSpriteRenderer> _sprite;
};

} // namespace MyGame::Wallet
