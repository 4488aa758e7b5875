#pragma once

#include <string>

#include "framework/scene_services/EntityRegistry.h"

namespace JX::FromBrel::Game {

/// Registers its own entity with the scene's registry while it is enabled.
class RegisterMe : public engine::Component {
public:
    static void Describe(engine::Type<RegisterMe>& type);

    void Register();
    void Unregister();

private:
    void OnEnable() override;
    void OnDisable() override;

    EntityRegistry::RegisterAction _registerAction = EntityRegistry::RegisterAction::SingleOne;
    std::string _regName;
    bool _registerOnEnable = true;
    bool _unregisterOnDisable = true;
};

} // namespace JX::FromBrel::Game
