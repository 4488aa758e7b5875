#include "scene/database/BrelDBBase.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/DatabaseError.h"
#include "framework/kernel/PersistentData.h"
#include "scene/kernel/GameLogger.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace QV::Brel::Core::Database {

namespace {
engine::DatabaseMode ModeOf(int openFlags) {
    if ((openFlags & BrelDBBase::ReadWrite) == 0) return engine::DatabaseMode::ReadOnly;
    if ((openFlags & BrelDBBase::Create) != 0) return engine::DatabaseMode::ReadWriteCreate;
    return engine::DatabaseMode::ReadWrite;
}
} // namespace

void Detail::LogConnectFailure(const std::exception& error) {
    GameLogger::LogWarning(BrelDBBase::ClassName, error.what());
}

void BrelDBBase::Connect(bool asReadonly) {
    if (Conn) {
        GameLogger::LogError(ClassName, "Already connected!");
        return;
    }
    std::string path;
    int openFlags = 0;
    GetConnectionParameters(path, openFlags);
    if (asReadonly) openFlags = ReadOnly;
    Conn = std::make_unique<engine::Database>(path, ModeOf(openFlags));
}

void BrelDBBase::Close() {
    Conn.reset();
    _depth = 0;
}

void BrelDBBase::BeginTransaction() {
    // The library may have ended an outer transaction after a failure; what was begun inside it went with it.
    if (_depth > 0 && !Conn->InTransaction()) _depth = 0;
    if (_depth == 0)
        Conn->ExecuteScript("begin transaction");
    else
        Conn->ExecuteScript(fmt::format("savepoint nested{}", _depth));
    ++_depth;
}

void BrelDBBase::Commit() {
    if (_depth <= 1) {
        // A failed commit leaves the transaction open for the caller's rollback.
        Conn->ExecuteScript("commit");
        _depth = 0;
        return;
    }
    // The caller's rollback, or the next begin, finds it gone and starts over.
    if (!Conn->InTransaction()) {
        throw engine::DatabaseError(Conn->Path(), "release", "the transaction was rolled back by a failure");
    }
    Conn->ExecuteScript(fmt::format("release nested{}", _depth - 1));
    --_depth;
}

void BrelDBBase::Rollback() {
    try {
        if (!Conn) throw std::runtime_error("the database is not connected");
        // After some failures, a full disk among them, the library has rolled back already: nothing is left to undo,
        // and each level's own rollback ends it.
        if (_depth > 0 && !Conn->InTransaction()) {
            --_depth;
            return;
        }
        if (_depth > 1 && Conn->InTransaction()) {
            --_depth;
            Conn->ExecuteScript(fmt::format("rollback to nested{0}; release nested{0}", _depth));
            return;
        }
        _depth = 0;
        Conn->ExecuteScript("rollback");
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught when Rollback");
        GameLogger::LogException(error);
    }
}

std::string BrelDBBase::GetSaveFolderPath() {
    const std::filesystem::path folder = std::filesystem::path(JX::FromBrel::Utils::PersistentData::Folder()) / "Gorb";
    return engine::DataFolder::Ensure(folder.string());
}

std::string BrelDBBase::GetSavePath(std::string_view name) {
    return (std::filesystem::path(GetSaveFolderPath()) / name).string();
}

int BrelDBBase::GetDataVersionFromTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DataVersionFromTime(local);
}

int BrelDBBase::DataVersionFromTime(const std::tm& localTime) {
    using namespace std::chrono;
    const int year = localTime.tm_year + 1900;
    const int month = localTime.tm_mon + 1;
    const int quarter = (month + 2) / 3;
    const sys_days today = year_month_day(std::chrono::year(year), std::chrono::month(unsigned(month)),
                                          std::chrono::day(unsigned(localTime.tm_mday)));
    const sys_days quarterStart =
        year_month_day(std::chrono::year(year), std::chrono::month(unsigned(3 * quarter - 2)), std::chrono::day(1));
    // Whole days: the time of day never completes another one.
    const int days = static_cast<int>((today - quarterStart).count());
    const std::string text =
        fmt::format("{:02}{}{:02}{:02}{:02}", year % 100, quarter, days, localTime.tm_hour, localTime.tm_min);
    return std::stoi(text);
}

} // namespace QV::Brel::Core::Database
