/*
 * Registers the component and its anchor field; the anchor is handed out unchanged as the matching
 * pivot, unset when nothing was assigned.
 */
#include "items/hanging/HangableComponent.h"

#include "engine/core/Entity.h"

namespace QV::Brel::Core {

void HangableComponent::Describe(engine::Type<HangableComponent>& type) {
    type.Field("_hangingAnchor", &HangableComponent::_hangingAnchor);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::HangableComponent)
