#pragma once

#include "framework/kernel/SingleBehaviour.h"

namespace JX::Shell {

class GlobalEventSystem;

/// Kept for the whole run, made from the template "GlobalEventSystem" or on a bare entity.
class GlobalEventSystemSetting : public FromBrel::Utils::DefaultSingleBehaviourSettings<GlobalEventSystem> {};

/// Stands for the UI's event system in every scene: while one exists, touches reach the UI.
class GlobalEventSystem : public FromBrel::Utils::SingleBehaviour<GlobalEventSystem, GlobalEventSystemSetting> {
public:
    static void Describe(engine::Type<GlobalEventSystem>& type);

private:
    void OnMade() override;
};

} // namespace JX::Shell
