/*
 * Ties an entity's place in EntityRegistry to the enabling and disabling of this component, with
 * Register and Unregister also open to direct calls under the same name.
 */
#include "framework/scene_services/RegisterMe.h"

namespace JX::FromBrel::Game {

void RegisterMe::Describe(engine::Type<RegisterMe>& type) {
    type.Field("_registerAction", &RegisterMe::_registerAction)
        .Field("_regName", &RegisterMe::_regName)
        .Field("_registerOnEnable", &RegisterMe::_registerOnEnable)
        .Field("_unregisterOnDisable", &RegisterMe::_unregisterOnDisable)
        .Method("Register", &RegisterMe::Register)
        .Method("Unregister", &RegisterMe::Unregister);
}

void RegisterMe::Register() {
    EntityRegistry::Register(_regName, GetEntity(), _registerAction);
}

void RegisterMe::Unregister() {
    EntityRegistry::Unregister(_regName, GetEntity());
}

void RegisterMe::OnEnable() {
    if (_registerOnEnable) Register();
}

void RegisterMe::OnDisable() {
    // With _registerOnEnable off, an entity registered by a direct call to Register stays
    // registered when disabled, whatever _unregisterOnDisable says.
    if (_registerOnEnable && _unregisterOnDisable) Unregister();
}

} // namespace JX::FromBrel::Game

ENGINE_REGISTER(JX::FromBrel::Game::RegisterMe)
