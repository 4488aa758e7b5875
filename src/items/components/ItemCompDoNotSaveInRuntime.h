#pragma once

#include "engine/core/Component.h"

namespace QV::Brel::Core {

/// Leaves the running item out of every save; the template itself is unchanged.
class ItemCompDoNotSaveInRuntime : public engine::Component {
public:
    static void Describe(engine::Type<ItemCompDoNotSaveInRuntime>& type);

private:
    void OnMade() override;
};

} // namespace QV::Brel::Core
