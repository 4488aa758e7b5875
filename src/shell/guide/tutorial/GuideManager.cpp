/*
 * Keeps track of finished tutorial messages as names in the loaded player record, and plays a
 * message's dialogue by passing its table entry to the dialogue layer. Checking and marking both
 * go through the same enum-to-name conversion, so a marked message is found again.
 */
#include "shell/guide/tutorial/GuideManager.h"

#include <algorithm>

#include "engine/reflect/Codec.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/dialog/UIDialogManager.h"
#include "shell/guide/tutorial/GuideLut.h"

namespace JX::Shell {

namespace {
// Null while no record is loaded: reading then sees an empty list, and marking does nothing.
std::vector<std::string>* MutableKeys() {
    auto& data = Data::GeneralDataManager::Data;
    return data ? &data->FinishedGuideData.FinishedGuideKeys : nullptr;
}
} // namespace

const std::vector<std::string>& GuideManager::FinishedGuideKeys() {
    // Gives the returned reference something lasting to refer to when there is no record.
    static const std::vector<std::string> none;
    const std::vector<std::string>* keys = MutableKeys();
    return keys ? *keys : none;
}

bool GuideManager::HasCompleteGuide(GuideMessage message) {
    if (IgnoreGuide()) return true;
    const std::vector<std::string>& keys = FinishedGuideKeys();
    return std::find(keys.begin(), keys.end(), engine::EnumToName(message)) != keys.end();
}

void GuideManager::TryMarkGuideComplete(GuideMessage message) {
    std::vector<std::string>* keys = MutableKeys();
    if (!keys) return;
    const std::string name = engine::EnumToName(message);
    if (std::find(keys->begin(), keys->end(), name) == keys->end()) keys->push_back(name);
}

// The table lookup comes first, so a message without an entry throws before any open dialogue is
// replaced.
void GuideManager::ShowGuideDialog(GuideMessage message, std::function<void()> onComplete) {
    const GuideMessageConf& conf = GuideLut::Instance().Get(message);
    UIDialogManager::Instance()->StartDialog(conf.DialogData.Shared(), [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void GuideManager::HideGuideDialog() {
    UIDialogManager::Instance()->ForceHide();
}

// Marking follows showing, so a message whose lookup throws stays unfinished. The mark does not
// wait for the dialogue to close: a message cut short still counts as finished.
bool GuideManager::TryShowGuildDialog(GuideMessage message) {
    if (HasCompleteGuide(message)) return false;
    ShowGuideDialog(message, nullptr);
    TryMarkGuideComplete(message);
    return true;
}

} // namespace JX::Shell
