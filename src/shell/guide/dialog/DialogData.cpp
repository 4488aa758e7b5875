/*
 * Describes the fields of a dialogue and its lines, hands out lines by index and can send a single
 * line to the dialogue manager.
 */
#include "shell/guide/dialog/DialogData.h"

#include "engine/reflect/Registry.h"
#include "framework/sound/SoundInfo.h"
#include "shell/guide/dialog/UIDialogManager.h"

namespace JX::Shell {

void DialogRecord::Describe(engine::Type<DialogRecord>& type) {
    type.Field("LocalizedString", &DialogRecord::LocalizedString)
        .Field("BlockAllUITap", &DialogRecord::BlockAllUITap)
        .Field("Image", &DialogRecord::Image)
        .Field("DialogSound", &DialogRecord::DialogSound)
        .Field("PlayAnimation", &DialogRecord::PlayAnimation)
        .Field("WithPanelShake", &DialogRecord::WithPanelShake);
}

void DialogRecord::UpdateVisual() const {
    // Goes around StartDialog, so the manager's current dialogue, position and completion stay
    // untouched. A manager instance must exist.
    UIDialogManager::Instance()->ShowDialogRecord(*this);
}

void DialogData::Describe(engine::Type<DialogData>& type) {
    type.Base<engine::DataAsset>()
        .Field("_tableName", &DialogData::_tableName)
        .Field("_dialogRecords", &DialogData::_dialogRecords);
}

// With 3 lines, ids 0 to 2 give a copy and 3 gives none, which UIDialogManager takes as the end of
// the dialogue.
std::optional<DialogRecord> DialogData::GetDialogRecord(int currentId) const {
    if (currentId < 0 || currentId >= Count()) return std::nullopt;
    return _dialogRecords[static_cast<size_t>(currentId)];
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::DialogRecord)
ENGINE_REGISTER(JX::Shell::DialogData)
