#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JX::Shell {

/// A sample panel of the session figures: made, it starts a session; destroyed, it ends it; its button shows them.
class SessionTest : public engine::Component {
public:
    static void Describe(engine::Type<SessionTest>& type);

    void UpdateSessionInfo();

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> _getSessionInfo;
    engine::Ref<engine::Text> _result;
};

} // namespace JX::Shell
