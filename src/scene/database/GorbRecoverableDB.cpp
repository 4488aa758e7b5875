/*
 * Carries customised character looks between the user database and a side file. SyncFrom and
 * SyncCustomizedCharacter hand character rows to Keep, which takes the look out of the save record
 * and stores it by animal type; ApplyTo goes the other way and puts stored looks back into the
 * user database's records. ICharacterLooks does the encoding, and with no instance set these three
 * return at once. Each works in one transaction on the database it writes, and a standard
 * exception raised there is logged and rolled back, not passed on.
 */
#include "scene/database/GorbRecoverableDB.h"

#include "scene/database/GorbUserDB.h"
#include "scene/database/ICharacterLooks.h"
#include "scene/ids/AnimalType.h"
#include "scene/kernel/GameLogger.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace QV::Brel::Core::Database {

void GorbRecoverableDB::Validate() {
    BrelDBBase::Validate();
    CreateTable<CustomCharacterData>();
}

// Create lets the first sync make the file. ApplyTo opens it read-only and so checks for the file
// beforehand.
void GorbRecoverableDB::GetConnectionParameters(std::string& path, int& openFlags) {
    path = DBPath();
    openFlags = ReadWrite | Create;
}

std::unique_ptr<GorbRecoverableDB> GorbRecoverableDB::Connect() {
    return BrelDBBase::Connect<GorbRecoverableDB>(false);
}

std::unique_ptr<GorbRecoverableDB> GorbRecoverableDB::ConnectAsReadonly() {
    return BrelDBBase::Connect<GorbRecoverableDB>(true);
}

std::string GorbRecoverableDB::DBPath() {
    return GetSavePath(std::string(DBName) + std::string(DBExt));
}

void GorbRecoverableDB::ApplyTo(GorbUserDB& userDB) {
    ICharacterLooks* looks = ICharacterLooks::Instance();
    if (!looks) return;
    // Before the first save there is nothing kept, which is no failure.
    std::error_code missing;
    // This overload reports trouble through the error code and does not throw, so a check that
    // fails also counts as no file.
    if (!std::filesystem::exists(DBPath(), missing)) return;
    std::unique_ptr<GorbRecoverableDB> recoverable = ConnectAsReadonly();
    if (!recoverable) return;
    // The inner handler rolls back a transaction that has begun. The outer one takes a failure of
    // BeginTransaction, where there is nothing to roll back, or of Rollback itself, so that Close
    // below is still reached.
    try {
        userDB.BeginTransaction();
        try {
            // Updates are gathered first and written after the loop, so a record that does not
            // decode throws before any row has been touched.
            std::vector<CharacterObjectSaveData> changed;
            for (const CharacterObjectSaveData& row : userDB.AllCharacters<CharacterObjectSaveData>()) {
                if (!AnimalTypeHelper::IsCustomCharacter(row.AnimalType)) {
                    // Nothing is changed for these characters, but a record that does not decode
                    // throws here and cancels the whole transfer.
                    looks->CheckSaveData(row.Data);
                    continue;
                }
                engine::Statement query = recoverable->Conn->Query(
                    "select * from CustomCharacterData where AnimalType = ? and IsAnimal2 = 1 limit 1",
                    {static_cast<int>(row.AnimalType)});
                const std::optional<CustomCharacterData> kept = ReadFirstRow<CustomCharacterData>(query);
                // One character never customised must not cost the others their looks.
                if (!kept) continue;
                // The holder's id stays empty, since UpdateCharacterData uses just ObjectID and
                // Data.
                CharacterObjectSaveData updated;
                updated.ObjectID = row.ObjectID;
                updated.AnimalType = row.AnimalType;
                updated.Data = looks->WithCustomizedData(row.Data, kept->Data);
                changed.push_back(std::move(updated));
            }
            userDB.UpdateCharacterData(changed);
            userDB.Commit();
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, "Exception caught when apply data from recoverableDB to userDB");
            GameLogger::LogException(error);
            userDB.Rollback();
        }
    } catch (const std::exception& error) {
        GameLogger::LogException(error);
    }
    recoverable->Close();
}

// Runs inside the caller's transaction, and the caller must have checked that an ICharacterLooks
// instance is set. The look is decoded before the type is tested, so a broken record throws for
// ordinary characters too and the caller rolls back.
void GorbRecoverableDB::Keep(const CharacterObjectSaveData& row) {
    const engine::Blob data = ICharacterLooks::Instance()->CustomizedDataOf(row.Data);
    if (!AnimalTypeHelper::IsCustomCharacter(row.AnimalType)) return;
    // Every save keeps every character: looks that are kept already are not written again, so that a save that
    // changed none leaves this file alone.
    if (std::optional<CustomCharacterData> stored = Find<CustomCharacterData>(static_cast<int>(row.AnimalType)))
        if (stored->IsAnimal2 && stored->Data == data) return;
    // Reached when no row is stored, its flag is off or its bytes differ. The flag must be set,
    // because ApplyTo's query skips rows without it.
    CustomCharacterData kept;
    kept.AnimalType = row.AnimalType;
    kept.IsAnimal2 = true;
    kept.Data = data;
    InsertOrReplace(kept);
}

// Adds or replaces looks and deletes none, so a character missing from the user database keeps its
// stored look. After a reset, ApplyTo has to run first: otherwise the looks in the fresh records,
// default ones included, overwrite the kept ones.
void GorbRecoverableDB::SyncFrom(GorbUserDB& userDB) {
    if (!ICharacterLooks::Instance()) return;
    std::unique_ptr<GorbRecoverableDB> recoverable = Connect();
    if (!recoverable) return;
    try {
        recoverable->BeginTransaction();
        try {
            for (const CharacterObjectSaveData& row : userDB.AllCharacters<CharacterObjectSaveData>())
                recoverable->Keep(row);
            recoverable->Commit();
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, "Exception caught when SyncFrom userDB");
            GameLogger::LogException(error);
            recoverable->Rollback();
        }
    } catch (const std::exception& error) {
        GameLogger::LogException(error);
    }
    recoverable->Close();
}

void GorbRecoverableDB::SyncCustomizedCharacter(const CharacterObjectSaveData& row) {
    if (!ICharacterLooks::Instance()) return;
    std::unique_ptr<GorbRecoverableDB> recoverable;
    try {
        // Connecting inside the outer try means a thrown connection error is logged too; the
        // pointer is then still null, hence the test before Close.
        recoverable = Connect();
        if (!recoverable) return;
        recoverable->BeginTransaction();
        try {
            recoverable->Keep(row);
            recoverable->Commit();
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, "Exception caught when SyncCustomizedCharacter");
            GameLogger::LogException(error);
            recoverable->Rollback();
        }
    } catch (const std::exception& error) {
        GameLogger::LogException(error);
    }
    if (recoverable) recoverable->Close();
}

// Reads the raw file without opening it as a database. A returned value alone does not mean
// success: the caller must also look for the "error " prefix in the name.
std::optional<engine::Blob> GorbRecoverableDB::ReadAsBytes(std::string& name) {
    std::string path;
    try {
        path = DBPath();
        if (!std::filesystem::exists(path)) {
            name.clear();
            return std::nullopt;
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error(path + ": cannot be read");
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        engine::Blob bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw std::runtime_error(path + ": cannot be read");
        name = path;
        return bytes;
    } catch (const std::exception& error) {
        name = "error " + path;
        const std::string text = error.what();
        return engine::Blob(text.begin(), text.end());
    }
}

} // namespace QV::Brel::Core::Database
