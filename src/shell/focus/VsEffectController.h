#pragma once

#include "engine/core/Component.h"

namespace QV::Brel::Core {
class EffectController;
}

namespace JX::Shell {

/// Lets graphs play and stop the effect controller of its entity.
class VsEffectController : public engine::Component {
public:
    static void Describe(engine::Type<VsEffectController>& type);

    void Play(float delay);
    void Stop();

protected:
    void OnMade() override;

private:
    engine::Ref<QV::Brel::Core::EffectController> _effectController;
};

} // namespace JX::Shell
