/*
 * Converts a player record to a sealed database row and back. Write turns the record into binary
 * and then seals it; Read opens the seal first and decodes only what opened. Both directions share
 * one process-wide box, created on first use unless SetPassword has already made it.
 */
#include "shell/data/GeneralSaveDataRow.h"

#include <fmt/format.h>
#include <memory>

#include "engine/reflect/Json.h"
#include "scene/database/GorbUserDB.h"

namespace JX::Data {

namespace {

std::unique_ptr<engine::SecretBox>& CurrentBox() {
    static std::unique_ptr<engine::SecretBox> box;
    return box;
}

} // namespace

void GeneralSaveDataRow::SetPassword(std::string password) {
    // Replacing the box destroys the old one, so a reference obtained from Box() must not be kept
    // across this call. Rows sealed under the earlier password stop opening until they are written
    // again.
    CurrentBox() = std::make_unique<engine::SecretBox>(std::move(password));
}

const engine::SecretBox& GeneralSaveDataRow::Box() {
    std::unique_ptr<engine::SecretBox>& box = CurrentBox();
    if (!box) box = std::make_unique<engine::SecretBox>(std::string(DefaultPassword));
    return *box;
}

QV::Brel::Core::Database::GeneralDBSaveData GeneralSaveDataRow::Make(const GeneralSaveData& record) {
    QV::Brel::Core::Database::GeneralDBSaveData row;
    Write(row, record);
    return row;
}

void GeneralSaveDataRow::Write(QV::Brel::Core::Database::GeneralDBSaveData& row, const GeneralSaveData& record) {
    row.DataType = std::string(UserDataType);
    row.DataVersion = record.UserDataVersion.value_or("");
    row.Data = Box().Seal(engine::Serialize::ToBinary(record));
}

GeneralSaveData GeneralSaveDataRow::Read(const QV::Brel::Core::Database::GeneralDBSaveData& row,
                                         std::string_view source) {
    // An empty result means the seal did not open; it is reported apart from a decoding failure,
    // so the message tells which stage failed.
    const std::optional<std::vector<std::uint8_t>> plain = Box().Open(row.Data);
    if (!plain)
        throw GeneralSaveDataError(fmt::format("{}: the player record (GeneralDBSaveData \"{}\") is damaged or was "
                                               "sealed with another password",
                                               source, row.DataType));
    // Decoding fills a local record, so a failure halfway leaves the caller's own record
    // untouched.
    GeneralSaveData record;
    try {
        engine::Serialize::FromBinary(*plain, record, source);
    } catch (const std::exception& error) {
        // Decoder exceptions are rewrapped, so callers can catch one type for both kinds of
        // failure.
        throw GeneralSaveDataError(fmt::format("{}: the player record (GeneralDBSaveData \"{}\") does not read: {}",
                                               source, row.DataType, error.what()));
    }
    return record;
}

GeneralSaveData GeneralSaveDataRow::Read(const QV::Brel::Core::Database::GeneralDBSaveData& row) {
    return Read(row, QV::Brel::Core::Database::GorbUserDB::DBPath());
}

} // namespace JX::Data
