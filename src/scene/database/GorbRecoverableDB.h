#pragma once

#include "scene/database/BrelDBBase.h"
#include "scene/database/SaveRows.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace QV::Brel::Core::Database {

class GorbUserDB;

/// A side file with the customised looks of the custom characters, so that they outlive a reset of the user
/// database. It is opened and closed around each use.
class GorbRecoverableDB : public BrelDBBase {
public:
    static constexpr std::string_view ClassName = "GorbRecoverableDB";
    static constexpr std::string_view DBName = "GorbRecoverableDB";

    void Validate() override;
    void GetConnectionParameters(std::string& path, int& openFlags) override;
    static std::unique_ptr<GorbRecoverableDB> Connect();
    static std::unique_ptr<GorbRecoverableDB> ConnectAsReadonly();
    static std::string DBPath();

    /// Writes the kept looks into the user database's custom characters, in one transaction; a character without a
    /// kept look keeps its own. Without a side file it does nothing.
    static void ApplyTo(GorbUserDB& userDB);
    /// Keeps the look of every custom character of the user database.
    static void SyncFrom(GorbUserDB& userDB);
    /// Keeps the look of one character, when it is a custom one.
    static void SyncCustomizedCharacter(const CharacterObjectSaveData& row);
    /// The whole side file, and its path in `name`; none, with an empty name, when there is no file. When reading
    /// fails, `name` is "error " and the path, and the bytes are the error's text.
    static std::optional<engine::Blob> ReadAsBytes(std::string& name);

private:
    void Keep(const CharacterObjectSaveData& row);
};

} // namespace QV::Brel::Core::Database
