/*
 * Describes a price's currency and amount to the reflection system and registers the type.
 */
#include "farm/records/PriceUnit.h"

namespace MyGame::Wallet {

void PriceUnit::Describe(engine::Type<PriceUnit>& type) {
    type.Field("PriceType", &PriceUnit::PriceType).Field("Price", &PriceUnit::Price);
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::PriceUnit)
