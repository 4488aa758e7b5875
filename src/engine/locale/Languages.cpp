/*
 * Keeps the process's one Localization in a slot that the first install fills. Later installs
 * assign into the same object, so references from Active stay valid and its listeners carry over.
 */
#include "engine/locale/Languages.h"

#include <memory>
#include <stdexcept>

#include "engine/assets/Content.h"

namespace engine {

namespace {
std::unique_ptr<Localization>& Slot() {
    static std::unique_ptr<Localization> active;
    return active;
}
} // namespace

// Loading finishes before Install is entered, so a table that throws leaves the installed
// languages as they were.
void Languages::LoadFromContent(std::span<const std::string> codes) {
    Install(Localization::Load(codes, [](std::string_view code) {
        std::string path = "locale/" + std::string(code);
        return Localization::Source{Content::DisplayName(path, "json"), Content::ReadText(path, "json")};
    }));
}

void Languages::Install(Localization localization) {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<Localization>(std::move(localization));
        return;
    }
    // Listeners stay subscribed to the one instance labels know.
    Event<const std::string&> listeners = std::move(slot->OnChanged);
    *slot = std::move(localization);
    slot->OnChanged = std::move(listeners);
    // Copied, so the text outlives a listener that installs again. The raise comes even when the
    // code is the same, since the texts may differ.
    std::string code = slot->Current();
    slot->OnChanged.Raise(code);
}

bool Languages::Installed() {
    return Slot() != nullptr;
}

Localization& Languages::Active() {
    if (!Slot()) throw std::logic_error("No languages are installed");
    return *Slot();
}

} // namespace engine
