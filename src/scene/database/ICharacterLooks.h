#pragma once

#include "engine/storage/DbValue.h"

#include <memory>

namespace QV::Brel::Core::Database {

/// How a character's save record carries its customised look. The characters provide it; the databases only move
/// the encoded bytes between the user and the recoverable file. With none set, nothing is moved.
class ICharacterLooks {
public:
    virtual ~ICharacterLooks() = default;

    /// The save record with `customizedData` stored as its look, encoded again; throws on bytes that do not decode.
    virtual engine::Blob WithCustomizedData(const engine::Blob& saveData, const engine::Blob& customizedData) = 0;
    /// The encoded look that the save record holds, a default look when it holds none; throws as above.
    virtual engine::Blob CustomizedDataOf(const engine::Blob& saveData) = 0;
    /// Throws when the save record does not decode.
    virtual void CheckSaveData(const engine::Blob& saveData) = 0;

    static ICharacterLooks* Instance() { return _instance.get(); }
    static void SetInstance(std::shared_ptr<ICharacterLooks> looks) { _instance = std::move(looks); }

private:
    static inline std::shared_ptr<ICharacterLooks> _instance;
};

} // namespace QV::Brel::Core::Database
