#pragma once

#include "framework/kernel/SingleBehaviour.h"

namespace JX::Shell {

/// The testers' keys once the QA page has opened, in every scene: the backquote shows or hides the console, F1 the
/// runtime inspector.
class QaKeys : public FromBrel::Utils::SingleBehaviour<QaKeys, FromBrel::Utils::NoResourceSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<QaKeys>& type);

private:
    void OnUpdate() override;
};

} // namespace JX::Shell
