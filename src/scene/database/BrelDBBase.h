#pragma once

#include "engine/storage/Database.h"
#include "scene/database/TableMapping.h"

#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace QV::Brel::Core::Database {

/// A connection to one of the game's databases: opening, the tables it needs, transactions, and where saves live.
class BrelDBBase {
public:
    static constexpr std::string_view ClassName = "BrelDBBase";
    static constexpr std::string_view DBExt = ".db";
    // Open flags as SQLite numbers them.
    static constexpr int ReadOnly = 1;
    static constexpr int ReadWrite = 2;
    static constexpr int Create = 4;

    virtual ~BrelDBBase() = default;

    /// Creates the tables of this database that are missing.
    virtual void Validate() {}
    virtual void GetConnectionParameters(std::string& path, int& openFlags) = 0;

    /// Opens the connection; `asReadonly` opens it read-only whatever the database asks for.
    void Connect(bool asReadonly);
    /// A new connected and validated T, or null after logging why.
    template <class T>
    static std::unique_ptr<T> Connect(bool asReadonly);
    void Close();
    bool IsConnected() const { return Conn != nullptr; }

    void BeginTransaction();
    void Commit();
    // A failure here is logged and goes no further: the caller is already handling one.
    void Rollback();

    /// The folder "Gorb" in the persistent data folder, created when missing.
    static std::string GetSaveFolderPath();
    static std::string GetSavePath(std::string_view name);
    /// The export stamp of now in local time.
    static int GetDataVersionFromTime();
    static int DataVersionFromTime(const std::tm& localTime);

    std::unique_ptr<engine::Database> Conn;

protected:
    template <class Row>
    void CreateTable() {
        for (const std::string& sql : CreateTableStatements<Row>())
            Conn->Execute(sql);
    }
};

namespace Detail {
void LogConnectFailure(const std::exception& error);
}

template <class T>
std::unique_ptr<T> BrelDBBase::Connect(bool asReadonly) {
    try {
        auto database = std::make_unique<T>();
        database->Connect(asReadonly);
        database->Validate();
        return database;
    } catch (const std::exception& error) {
        Detail::LogConnectFailure(error);
        return nullptr;
    }
}

} // namespace QV::Brel::Core::Database
