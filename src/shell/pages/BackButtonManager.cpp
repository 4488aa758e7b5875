/*
 * Sends the back key to the handler registered last. Handlers form a stack: Register adds on top,
 * Unregister takes away the top only, and a press reaches the top alone. Entries whose object was
 * destroyed are dropped before the stack is read, so a handler that dies without unregistering
 * does not block those below.
 */
#include "shell/pages/BackButtonManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/services/ServiceCard.h"
#include "framework/kernel/Lg.h"
#include "scene/kernel/BuildConfig.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

namespace {
// The handler interface is not an engine object itself, so the name is reached by a cast that may
// fail.
std::string NameOf(const IBackButtonHandler& handler) {
    if (auto* object = dynamic_cast<const engine::Object*>(&handler)) return object->DebugName();
    return "a handler that is no object";
}
} // namespace

void BackButtonManager::Describe(engine::Type<BackButtonManager>&) {}

void BackButtonManager::Register(IBackButtonHandler& handler) {
    if (!dynamic_cast<engine::Object*>(&handler)) {
        engine::Log::Error("{} cannot be registered: back-key handlers must be components", NameOf(handler));
        return;
    }
    // Duplicates are not filtered: a handler registered twice must be unregistered twice.
    _backButtonsHandlers.emplace_back(&handler);
}

// Handlers must leave in reverse order. With A and then B registered, unregistering A logs an
// error and keeps both. An empty stack is accepted silently.
void BackButtonManager::Unregister(IBackButtonHandler& handler) {
    DropDestroyed();
    if (_backButtonsHandlers.empty()) return;
    const engine::Ref<IBackButtonHandler>& top = _backButtonsHandlers.back();
    if (top.Get() == &handler) {
        _backButtonsHandlers.pop_back();
        return;
    }
    Lg::LogError(fmt::format("{} is not what you want to unregister {}", NameOf(*top), NameOf(handler)), this);
}

void BackButtonManager::OnBackButtonClicked() {
    DropDestroyed();
    if (_backButtonsHandlers.empty()) {
        Lg::Log("back button no action");
        return;
    }
    // The press does not pop the handler, which stays on top until it is unregistered or
    // destroyed.
    _backButtonsHandlers.back()->OnBackButtonClicked();
}

std::size_t BackButtonManager::Count() {
    DropDestroyed();
    return _backButtonsHandlers.size();
}

void BackButtonManager::DropDestroyed() {
    std::erase_if(_backButtonsHandlers, [](const engine::Ref<IBackButtonHandler>& handler) { return !handler; });
}

bool BackButtonManager::PlatformHasBackKey() {
    return engine::Application::IsEditor() || QV::Brel::Core::BuildConfig::Instance().IsCurrentPlatformAndroid();
}

// The order of the tests matters: the card is checked before the throttle, so a press that a card
// takes does not use up the cool-down.
void BackButtonManager::OnUpdate() {
    // Every press that passes the throttle uses it up, also where the platform ignores the key. A service's card in
    // front takes the press, as the platform's own screen would, and the game never hears it.
    if (engine::Input::GetKeyDown(engine::Key::Escape) && !engine::services::ServiceCard::AnyOpen() &&
        _coolDown.Tick() && PlatformHasBackKey())
        OnBackButtonClicked();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::BackButtonManager)
