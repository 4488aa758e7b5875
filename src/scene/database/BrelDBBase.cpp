#include "scene/database/BrelDBBase.h"

#include "engine/storage/DataFolder.h"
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
}

void BrelDBBase::BeginTransaction() {
    Conn->ExecuteScript("begin transaction");
}

void BrelDBBase::Commit() {
    Conn->ExecuteScript("commit");
}

void BrelDBBase::Rollback() {
    try {
        if (!Conn) throw std::runtime_error("the database is not connected");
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
