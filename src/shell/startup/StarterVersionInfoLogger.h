#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace JX::Shell {

/// Shows the build's version on the start screen of a store build.
class StarterVersionInfoLogger : public engine::Component {
public:
    static void Describe(engine::Type<StarterVersionInfoLogger>& type);

    // A build for no store keeps the text the scene gives.
    void ShowVersionInfo();

private:
    engine::Ref<engine::Text> _versionInfo;
};

} // namespace JX::Shell
