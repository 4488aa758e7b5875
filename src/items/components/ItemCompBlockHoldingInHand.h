#pragma once

#include "engine/core/Component.h"

namespace QV::Brel::Core {

/// Keeps an item out of characters' hands and hat slots while it blocks.
class ItemCompBlockHoldingInHand : public engine::Component {
public:
    static void Describe(engine::Type<ItemCompBlockHoldingInHand>& type);

    virtual bool IsBlocking() const { return forceBlocking; }
    void ToggleBlock(bool enable) { forceBlocking = enable; }

    bool forceBlocking = false;
};

} // namespace QV::Brel::Core
