/*
 * Signs a player in under a local account name and keeps that name in one file per provider in the
 * device folder. Both sign-in paths first wait in AwaitAnswer; the silent one then reads the file,
 * while the manual one suspends until a card button delivers an answer. Either way the name ends
 * up in _account, which Credential hands out, and Forget clears both memory and file.
 */
#include "engine/services/ProviderSignIn.h"

#include <filesystem>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "engine/services/ServiceCard.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/InputField.h"

namespace engine::services {
namespace {

// Dots and slashes are refused because AccountFile appends the name to a path: "my-shop_2" passes,
// "../x" does not. The cast to unsigned char is needed because isalnum is undefined for negative
// values.
bool ValidProvider(const std::string& provider) {
    if (provider.empty() || provider.size() > 32) return false;
    for (char c : provider)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

} // namespace

ProviderSignIn::ProviderSignIn(std::string provider, std::string displayName)
    : _provider(std::move(provider)), _displayName(std::move(displayName)) {
    // The provider's name becomes part of a file name.
    if (!ValidProvider(_provider)) throw std::invalid_argument("a provider is named by letters, digits, - and _");
}

std::string ProviderSignIn::AccountFile() const {
    const std::string& folder = GameServices::Setup().DeviceFolder;
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / ("provider-" + _provider)).string();
}

std::optional<std::string> ProviderSignIn::RememberedAccount() const {
    std::string file = AccountFile();
    if (file.empty()) return std::nullopt;
    std::optional<std::string> account = AtomicFile::Read(file);
    // An empty file counts as no account, just like a missing file or an unset device folder.
    if (!account || account->empty()) return std::nullopt;
    return account;
}

Task<ProviderStatus> ProviderSignIn::Authenticate() {
    co_await AwaitAnswer(Behaviour, "ProviderSignIn.Authenticate");
    // Assigned even when nothing is remembered, so a canceled silent sign-in also empties
    // Credential.
    _account = RememberedAccount();
    co_return _account ? ProviderStatus::Success : ProviderStatus::Canceled;
}

Task<ProviderStatus> ProviderSignIn::ManuallyAuthenticate() {
    co_await AwaitAnswer(Behaviour, "ProviderSignIn.ManuallyAuthenticate");
    TaskCompletionSource<std::optional<std::string>> answer;
    ServiceCard& card = ServiceCard::Open(_displayName, "Sign in with a local account name.");
    InputField& field = card.AddInput("Account name");
    Ref<InputField> input(&field);
    Ref<ServiceCard> cardRef(&card);
    card.AddButton("Sign in", [answer, input, cardRef] {
        std::string name = input ? input->Value() : std::string();
        // An empty name leaves the card open and the coroutine still waiting.
        if (name.empty()) return;
        answer.SetResult(std::optional<std::string>(name));
        if (cardRef) cardRef->Close();
    });
    card.AddButton("Cancel", [answer, cardRef] {
        answer.SetResult(std::optional<std::string>());
        if (cardRef) cardRef->Close();
    });
    std::optional<std::string> account;
    try {
        // Cancel answers with no value, and a teardown leaves account just as empty, so both end
        // as Canceled below.
        account = co_await answer.GetTask();
    } catch (const TaskCanceled&) {
        // The card went away with the process's teardown.
    }
    if (!account) co_return ProviderStatus::Canceled;
    _account = account;
    // Without a device folder the sign-in still holds for this object's life but is not
    // remembered. Mode 0600 keeps the file to its owner.
    if (std::string file = AccountFile(); !file.empty()) AtomicFile::Write(file, std::string_view(*account), 0600);
    co_return ProviderStatus::Success;
}

void ProviderSignIn::Forget() {
    _account.reset();
    std::error_code ignored;
    if (std::string file = AccountFile(); !file.empty()) std::filesystem::remove(file, ignored);
}

} // namespace engine::services
