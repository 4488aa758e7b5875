#pragma once

#include "scene/database/ICharacterLooks.h"

namespace QV::Brel::Core {

/// How a character's object record carries its customised look, for the databases that move looks between files.
class AnimalCharacterLooks final : public Database::ICharacterLooks {
public:
    engine::Blob WithCustomizedData(const engine::Blob& saveData, const engine::Blob& customizedData) override;
    engine::Blob CustomizedDataOf(const engine::Blob& saveData) override;
    void CheckSaveData(const engine::Blob& saveData) override;
};

} // namespace QV::Brel::Core
