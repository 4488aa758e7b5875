/*
 * Picks a dealer's next line for a situation. Get turns the enum value into its name, finds the
 * list under that name and lets the list's picker choose; the picker is kept in the list, so each
 * situation has its own rotation. Loading rejects a key that names no situation.
 */
#include "farm/shop/ShopDialogLut.h"

#include "engine/reflect/Codec.h"
#include "framework/sound/SoundInfo.h"
#include "scene/kernel/GameLogger.h"

namespace MyGame::Shop {

using QV::Brel::Core::GameLogger;

void DialogInfo::Describe(engine::Type<DialogInfo>& type) {
    type.Field("DialogID", &DialogInfo::DialogID)
        .Field("SoundInfo", &DialogInfo::SoundInfo)
        .Field("AnimationID", &DialogInfo::AnimationID);
}

void DialogInfoList::Describe(engine::Type<DialogInfoList>& type) {
    type.Field("DialogInfos", &DialogInfoList::DialogInfos);
}

const DialogInfo* DialogInfoList::TryGetNotRepeatDialog() {
    if (DialogInfos.empty()) return nullptr;
    // The picker keeps the last line in the last slot, where the next pick cannot reach it.
    if (!_randomPicker) _randomPicker.emplace(DialogInfos);
    return &_randomPicker->GetNew();
}

void ShopDialogLut::Describe(engine::Type<ShopDialogLut>& type) {
    type.Base<engine::DataAsset>().Field("_dialogInfos", &ShopDialogLut::_dialogInfos);
}

// Only keys are checked: a situation left out, or one with an empty list, still loads and shows up
// later as a logged null from Get.
void ShopDialogLut::OnLoaded() {
    for (const auto& [key, list] : _dialogInfos) {
        (void)list;
        if (!engine::EnumFromName<DealerDialogType>(key))
            throw std::runtime_error("tables/ShopDialogLut: /_dialogInfos/" + key + ": no such dealer situation");
    }
}

const DialogInfo* ShopDialogLut::Get(DealerDialogType dialogID) {
    const char* name = engine::EnumToName(dialogID);
    DialogInfoList* list = name ? _dialogInfos.Find(name) : nullptr;
    const DialogInfo* line = list ? list->TryGetNotRepeatDialog() : nullptr;
    // A value without a name, a situation without an entry and an empty list all end here, so
    // callers must expect null.
    if (!line)
        GameLogger::LogError(ClassName, "Cannot find " + std::string(name ? name : "?") + " config in dialog lut");
    return line;
}

const DialogInfo* ShopDialogLut::GetDialog(DealerDialogType dialogID) {
    return Instance().Get(dialogID);
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::ShopDialogLut)
ENGINE_REGISTER(MyGame::Shop::DialogInfo)
ENGINE_REGISTER(MyGame::Shop::DialogInfoList)
