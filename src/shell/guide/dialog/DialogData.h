#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/vector/VectorSprite.h"

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace JX::Shell {

/// One line of a dialogue: its text, and how the panel and the screen behave while it shows.
struct DialogRecord {
    static void Describe(engine::Type<DialogRecord>& type);

    // Key of the line in the game's string table; markup is allowed in the text.
    std::string LocalizedString;
    // Dims the screen and keeps a full-screen tap catcher for the whole line.
    bool BlockAllUITap = false;
    // Pops in once the text is typed.
    engine::Asset<engine::VectorSprite> Image;
    engine::Asset<FromBrel::Sound::SoundInfo> DialogSound;
    bool PlayAnimation = false;
    bool WithPanelShake = false;

    // Shows this line at once on the scene's dialogue layer, for a look at it while authoring.
    void UpdateVisual() const;
};

/// A dialogue: lines played one after another.
class DialogData : public engine::DataAsset {
public:
    static void Describe(engine::Type<DialogData>& type);

    const std::string& TableName() const { return _tableName; }
    // None for an index outside the list.
    std::optional<DialogRecord> GetDialogRecord(int currentId) const;
    void SetDialogRecords(std::vector<DialogRecord> records) { _dialogRecords = std::move(records); }
    int Count() const { return static_cast<int>(_dialogRecords.size()); }

private:
    std::string _tableName;
    std::vector<DialogRecord> _dialogRecords;
};

} // namespace JX::Shell
