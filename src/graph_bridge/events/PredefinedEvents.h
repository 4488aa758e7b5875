/*
 * Gives the graph event names as constants, so that senders and listeners in code spell a name
 * alike. The function names are no guide to the strings, and it is the string that a graph has to
 * match. The functions return views of literals, which stay valid for the whole run and work in
 * constant expressions; the one field is a std::string that code can change at run time.
 */
#pragma once

#include <string>
#include <string_view>

namespace QV::Brel::Core::VisualScripting {

/// The event names that code and graphs agree on.
class PredefinedEvents {
public:
    static constexpr std::string_view EventMovedInCamera() { return "OnMovedInCamera"; }
    static constexpr std::string_view EventMovedOutOfCamera() { return "OnMovedOutOfCamera"; }
    // These two strings keep the Event prefix where their neighbours begin with On.
    static constexpr std::string_view EventTurnOff() { return "EventTurnOff"; }
    static constexpr std::string_view EventTurnOn() { return "EventTurnOn"; }
    static constexpr std::string_view EventWatering() { return "OnWatering"; }
    static constexpr std::string_view EventFertilizing() { return "OnFertilizing"; }
    static constexpr std::string_view EventDig() { return "OnDig"; }
    static constexpr std::string_view EventFire() { return "OnFire"; }
    static constexpr std::string_view EventClean() { return "OnClean"; }
    static constexpr std::string_view EventPaint() { return "OnPaint"; }
    static constexpr std::string_view EventAppendingBubble() { return "OnAppendingBubble"; }
    static constexpr std::string_view EventEmotion() { return "OnEmotion"; }
    static constexpr std::string_view AckFireExtinguished() { return "AckFireExtinguished"; }
    static constexpr std::string_view EventHotdogSauce() { return "OnHotdogSauce"; }
    // The string has an Is that the function name lacks.
    static constexpr std::string_view EventFishing() { return "OnIsFishing"; }
    static constexpr std::string_view EventEmojiAttach() { return "OnEmojiAttaching"; }
    static constexpr std::string_view EventPlayAnimationAttach() { return "OnPlayAnimationAttaching"; }
    // A field rather than a fixed name, set once.
    static inline std::string EventMakeDirty = "OnMakeDirty";
};

} // namespace QV::Brel::Core::VisualScripting
