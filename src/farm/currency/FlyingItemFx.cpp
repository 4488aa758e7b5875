/*
 * Passes a sprite on to the icon's renderer, and does nothing when no renderer is assigned.
 */
#include "farm/currency/FlyingItemFx.h"

namespace MyGame::Wallet {

void FlyingItemFx::Describe(engine::Type<FlyingItemFx>& type) {
    type.Field("_sprite", &FlyingItemFx::_sprite);
}

void FlyingItemFx::SetSprite(const engine::Asset<engine::VectorSprite>& sprite) {
    if (_sprite) _sprite->SetSprite(sprite);
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::FlyingItemFx)
