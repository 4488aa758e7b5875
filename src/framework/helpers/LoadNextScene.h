#pragma once

#include "engine/core/Component.h"

namespace JX::FromBrel::Utils {

/// Once it runs, waits a second of game time and then opens the scene that follows the active one in the build order.
class LoadNextScene : public engine::Component {
public:
    static void Describe(engine::Type<LoadNextScene>& type);

private:
    void OnStart() override;
};

} // namespace JX::FromBrel::Utils
