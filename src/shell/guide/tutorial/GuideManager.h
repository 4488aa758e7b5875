#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/guide/tutorial/GuideMessage.h"

namespace JX::Shell {

/// Which tutorial messages the player has finished, and the showing of a message's dialogue.
class GuideManager {
public:
    // A dialogue is on screen; kept by the dialogue layer.
    static inline bool IsOn = false;

    // The QA test mode's switch that counts every message as finished; the start-up wires it, and with nothing
    // wired no message is skipped.
    static inline std::function<bool()> IgnoreGuideSource;
    static bool IgnoreGuide() { return IgnoreGuideSource && IgnoreGuideSource(); }

    // The record's list of finished messages, by name; empty while no record is loaded.
    static const std::vector<std::string>& FinishedGuideKeys();

    static bool HasCompleteGuide(GuideMessage message);
    // Adds the message once; the record reaches the database at the next save point.
    static void TryMarkGuideComplete(GuideMessage message);
    // Plays the message's dialogue; it neither checks nor marks the message.
    static void ShowGuideDialog(GuideMessage message, std::function<void()> onComplete);
    // Closes the open dialogue, which calls its completion.
    static void HideGuideDialog();
    // Shows an unfinished message and marks it at once; true when it did.
    static bool TryShowGuildDialog(GuideMessage message);
};

} // namespace JX::Shell
