#pragma once

#include <stdexcept>
#include <string>

#include "engine/storage/SecretBox.h"
#include "scene/database/GeneralDBSaveData.h"
#include "shell/data/GeneralSaveData.h"

namespace JX::Data {

/// A stored player record that does not decode: damaged, changed, or sealed with another password.
class GeneralSaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The local form of the player record: its binary form, sealed, in one row "User" of the user database. Sealing
/// both hides the record and detects any change to the stored bytes.
struct GeneralSaveDataRow {
    static constexpr std::string_view UserDataType = "User";
    // Used until the game's settings name another; never logged.
    static constexpr std::string_view DefaultPassword = "gorb-general-save-data";

    // Takes effect for the next row sealed or opened.
    static void SetPassword(std::string password);

    // DataType "User", DataVersion the record's save stamp (empty for none), Data the sealed record.
    static QV::Brel::Core::Database::GeneralDBSaveData Make(const GeneralSaveData& record);
    static void Write(QV::Brel::Core::Database::GeneralDBSaveData& row, const GeneralSaveData& record);
    // A new record read from the row. Throws GeneralSaveDataError naming `source` when the bytes do not open with
    // the password or do not decode.
    static GeneralSaveData Read(const QV::Brel::Core::Database::GeneralDBSaveData& row, std::string_view source);
    // The same for a row of the user database, which the error names.
    static GeneralSaveData Read(const QV::Brel::Core::Database::GeneralDBSaveData& row);

private:
    static const engine::SecretBox& Box();
};

} // namespace JX::Data
