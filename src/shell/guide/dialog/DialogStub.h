#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "shell/guide/dialog/DialogData.h"

namespace JX::Shell {

/// Holds a dialogue in a scene for authoring; playing it is left to the guide.
class DialogStub : public engine::Component {
public:
    static void Describe(engine::Type<DialogStub>& type);

    static constexpr const char* DialogCompleted = "OnDialogCompleted";

    void StartDialog() {}
    void OnCompletedHandler() {}

private:
    engine::Asset<DialogData> _dialogData;
};

} // namespace JX::Shell
