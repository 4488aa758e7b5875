#pragma once

#include "characters/look/AvatarCharacterData.h"
#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Animal2 {

/// A character type's own record: its look, the hat and glasses to put on at the next set-up, and how the player
/// has met it.
class Animal2CustomizedData final : public engine::Record {
public:
    static void Describe(engine::Type<Animal2CustomizedData>& type);

    Avatar::AvatarCharacterData Data;
    Avatar::AvatarAccessoryPresetsData PresetsData;
    bool IsHidden = false;
    // Found but not touched yet: a reminder sparkles on it.
    bool IsNew = false;
    int Usage = 0;
    bool IsFavouriteInDock = false;

    // Both parts are values here, so there is nothing to fill in; every write still goes through it.
    Animal2CustomizedData& Ensure() { return *this; }

    friend bool operator==(const Animal2CustomizedData& a, const Animal2CustomizedData& b) {
        return a.Data == b.Data && a.PresetsData == b.PresetsData && a.IsHidden == b.IsHidden && a.IsNew == b.IsNew &&
               a.Usage == b.Usage && a.IsFavouriteInDock == b.IsFavouriteInDock;
    }
};

} // namespace QV::Brel::Core::Animal2
