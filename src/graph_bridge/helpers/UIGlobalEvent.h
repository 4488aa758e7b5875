#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::VisualScripting {

/// The global graph events that UI buttons may raise; each member's name is the event's name.
enum class UIGlobalEvent : int {
    BackButtonClicked = 0,
    ToggleEditMode = 1,
    FocusOnPlant = 2,
    StopFocusOnPlant = 3,
    ToMainUIIdle = 4,
    ToMainUIActive = 5,
};

constexpr auto Describe(UIGlobalEvent) {
    using E = engine::EnumName<UIGlobalEvent>;
    using G = UIGlobalEvent;
    return std::array{E{G::BackButtonClicked, "BackButtonClicked"}, E{G::ToggleEditMode, "ToggleEditMode"},
                      E{G::FocusOnPlant, "FocusOnPlant"},           E{G::StopFocusOnPlant, "StopFocusOnPlant"},
                      E{G::ToMainUIIdle, "ToMainUIIdle"},           E{G::ToMainUIActive, "ToMainUIActive"}};
}

/// Names of the UI's graph events.
struct UIEvent {
    static constexpr std::string_view OnClick = "OnClick";

    // The member's own name, which is the global event's name; empty for a value that is no member.
    static std::string_view GetEventName(UIGlobalEvent uiGlobalEvent) {
        const char* name = engine::EnumToName(uiGlobalEvent);
        return name ? std::string_view(name) : std::string_view();
    }
};

} // namespace QV::Brel::Core::VisualScripting
