#pragma once

namespace engine {

class Database;

/// Changes to a database that apply together: Commit keeps them, and destruction without Commit rolls them back.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& _database;
    bool _open = true;
};

} // namespace engine
