/*
 * Registers the shared base of the farm UI parts together with its _moduleType field.
 */
#include "farm/ui/FarmUIModuleBase.h"

namespace MyGame::Farm {

// Declared pure, yet it needs a body, because the destructors of derived classes call it.
FarmUIModuleBase::~FarmUIModuleBase() = default;

void FarmUIModuleBase::Describe(engine::Type<FarmUIModuleBase>& type) {
    type.Base<engine::Component>().Field("_moduleType", &FarmUIModuleBase::_moduleType);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::FarmUIModuleBase)
