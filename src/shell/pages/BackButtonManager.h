#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/helpers/CoolDown.h"
#include "framework/kernel/SingleBehaviour.h"
#include "shell/pages/IBackButtonHandler.h"

namespace JX::Shell {

class BackButtonManager;

/// Kept for the whole run, made from the template "BackButtonManager" or on a bare entity.
class BackButtonManagerSetting : public FromBrel::Utils::DefaultSingleBehaviourSettings<BackButtonManager> {};

/// The stack of back-key handlers: the back key goes to the one on top. Handlers are held weakly, so a page
/// destroyed with its scene drops off the stack instead of answering the key.
class BackButtonManager : public FromBrel::Utils::SingleBehaviour<BackButtonManager, BackButtonManagerSetting> {
public:
    static void Describe(engine::Type<BackButtonManager>& type);

    // Pushes the handler, which must be an engine object (a component); no check for duplicates.
    void Register(IBackButtonHandler& handler);
    // Pops the handler when it is on top; otherwise logs the mismatch and leaves the stack as it is.
    void Unregister(IBackButtonHandler& handler);
    // Tells the top handler, without popping it: a handler unregisters itself when it closes.
    void OnBackButtonClicked();

    // Live handlers on the stack.
    std::size_t Count();

private:
    void OnUpdate() override;
    // Forgets handlers whose objects are gone.
    void DropDestroyed();
    static bool PlatformHasBackKey();

    // The latest on top, at the back.
    std::vector<engine::Ref<IBackButtonHandler>> _backButtonsHandlers;
    Common::CoolDown _coolDown{1.0f};
};

} // namespace JX::Shell
