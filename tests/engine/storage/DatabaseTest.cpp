/*
 * Runs the database wrapper against real SQLite files. Each test gets its own folder, a new
 * database file with two tables, and one row in the secrets table. The tests write through the
 * fixture's connection and read back through queries; some open further connections on the same
 * path to see what the file itself holds and which locks are still in force. Statement text
 * matters beyond its SQL: errors report it, and running the same text again must not show traces
 * of the earlier run.
 */
#include "engine/storage/Database.h"
#include "engine/storage/DatabaseError.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/Transaction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using engine::Database;
using engine::DatabaseError;
using engine::DatabaseMode;
using engine::DbType;
using engine::DbValue;

namespace {

// The order of the members matters: Path is built from Folder, and Db opens Path. Destruction runs
// the other way, so the connection is closed before the folder is deleted.
struct DatabaseTest : ::testing::Test {
    test::TemporaryFolder Folder;
    std::string Path = Folder / "game.db";
    Database Db{Path, DatabaseMode::ReadWriteCreate};

    void SetUp() override {
        // The items table starts with four columns, which the count after the ALTER TABLE in the
        // last test builds on.
        Db.ExecuteScript("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT, price REAL, icon BLOB);"
                         "CREATE TABLE secrets (value TEXT)");
        Db.Execute("INSERT INTO secrets VALUES (?)", {"kept"});
    }

    // SQL parameters can stand for values but not for table names, so the name is pasted into the
    // text. Pass literals here, as the tests do.
    std::int64_t Count(const char* table) {
        auto query = Db.Query(std::string("SELECT COUNT(*) FROM ") + table);
        query.Step();
        return query.Column(0).AsInt64();
    }
};

} // namespace

TEST_F(DatabaseTest, ValuesOfEveryKindRoundTripByIndexAndName) {
    const engine::Blob icon = {0, 1, 2, 255};
    // The id needs more than 32 bits, and the text has a zero byte inside. Its length of 3 is
    // given explicitly because building the string from a plain C string would stop after the "a".
    Db.Execute("INSERT INTO items (id, name, price, icon) VALUES (?, ?, ?, ?)",
               {9'000'000'000'000LL, std::string("a\0b", 3), 2.5, icon});
    // No id is given, so SQLite takes one more than the largest, 9000000000001, and this row sorts
    // second. The integer 1 goes into a REAL column, which is why it is expected back as Real
    // below.
    Db.Execute("INSERT INTO items (name, price, icon) VALUES (?, ?, ?)", {nullptr, 1, DbValue()});
    const std::int64_t second = Db.LastInsertId();

    auto rows = Db.Query("SELECT id, name, price, icon FROM items ORDER BY id");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Column(0).AsInt64(), 9'000'000'000'000LL);
    EXPECT_EQ(rows.Column("name").AsText(), std::string("a\0b", 3));
    EXPECT_EQ(rows.Column("price").AsDouble(), 2.5);
    EXPECT_EQ(rows.Column(3).AsBlob(), icon);
    EXPECT_EQ(rows.Column("icon").Type(), DbType::Blob);
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Column("id").AsInt64(), second);
    EXPECT_TRUE(rows.Column("name").IsNull());
    EXPECT_EQ(rows.Column("price").Type(), DbType::Real);
    EXPECT_FALSE(rows.Step());
    // The column names stay readable after the last row has been passed.
    EXPECT_EQ(rows.ColumnName(2), "price");
}

TEST_F(DatabaseTest, BoundTextIsNeverReadAsSql) {
    // Each string contains a quote that would end a literal if it were pasted into the statement
    // text.
    const char* hostile[] = {"x'); DROP TABLE secrets; --", "' OR '1'='1", "\"; DELETE FROM secrets; --"};
    for (const char* name : hostile)
        Db.Execute("INSERT INTO items (name) VALUES (?)", {name});
    EXPECT_EQ(Count("secrets"), 1);
    // Read as SQL, this condition would be true for each row and count the stored one. As a bound
    // value it equals no stored text, so the count is 0.
    auto match = Db.Query("SELECT COUNT(*) FROM secrets WHERE value = ?", {"' OR '1'='1"});
    match.Step();
    EXPECT_EQ(match.Column(0).AsInt64(), 0);
    auto stored = Db.Query("SELECT name FROM items WHERE name = ?", {hostile[0]});
    ASSERT_TRUE(stored.Step());
    EXPECT_EQ(stored.Column(0).AsText(), hostile[0]);
}

TEST_F(DatabaseTest, ATransactionRollsBackUnlessCommitted) {
    {
        // Nothing commits here, so leaving the block has to undo the insert.
        engine::Transaction transaction(Db);
        Db.Execute("INSERT INTO items (name) VALUES (?)", {"dropped"});
    }
    EXPECT_EQ(Count("items"), 0);
    try {
        engine::Transaction transaction(Db);
        Db.Execute("INSERT INTO items (name) VALUES (?)", {"dropped too"});
        // Unwinding destroys the transaction before the handler is entered, so the count after the
        // catch already sees the table rolled back.
        throw std::runtime_error("a failure half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Count("items"), 0);
    {
        engine::Transaction transaction(Db);
        Db.Execute("INSERT INTO items (name) VALUES (?)", {"kept"});
        // The end of the block that follows must not undo a committed transaction. A count of
        // exactly 1 also shows that neither of the dropped rows came back.
        transaction.Commit();
    }
    EXPECT_EQ(Count("items"), 1);
}

TEST_F(DatabaseTest, ErrorsNameTheFileAndTheStatement) {
    // A call that returns normally is recorded as a failure. An exception of another type is not
    // caught here and fails the test by escaping from it.
    const auto expectError = [&](auto call, const std::string& statement) {
        try {
            call();
            ADD_FAILURE() << "no error for " << statement;
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.File(), Path);
            EXPECT_EQ(error.Statement(), statement);
            EXPECT_NE(std::string(error.what()).find(Path), std::string::npos);
        }
    };
    expectError([&] { Db.Execute("SELECT * FROM nowhere"); }, "SELECT * FROM nowhere");
    // One value for two placeholders is an error, not a silent null for the second.
    expectError([&] { Db.Execute("INSERT INTO items (name, price) VALUES (?, ?)", {"one value"}); },
                "INSERT INTO items (name, price) VALUES (?, ?)");
    expectError(
        [&] {
            // The statement itself runs well; the error comes from looking up a column that is not
            // there, and it still has to carry the text of the query.
            auto rows = Db.Query("SELECT value FROM secrets");
            rows.Step();
            rows.Column("nothing");
        },
        "SELECT value FROM secrets");
    // ReadWrite, unlike ReadWriteCreate, must refuse a missing file instead of making an empty
    // one.
    EXPECT_THROW(Database(Folder / "absent.db", DatabaseMode::ReadWrite), DatabaseError);
}

TEST_F(DatabaseTest, FilesKeepARollbackJournalAndReadOnlyRefusesWrites) {
    EXPECT_EQ(Db.JournalMode(), "delete");
    // SQLite records WAL mode in the database file, so the setting outlasts the connection that
    // made it and the next one to open the file meets it.
    Db.ExecuteScript("PRAGMA journal_mode=WAL");
    // Reopening puts a file that someone switched back on a rollback journal.
    Database reopened(Path, DatabaseMode::ReadWrite);
    EXPECT_EQ(reopened.JournalMode(), "delete");

    Database readOnly(Path, DatabaseMode::ReadOnly);
    // The refusal shows when the statement runs, not when the connection is opened. Reading
    // through the same connection still works afterwards.
    EXPECT_THROW(readOnly.Execute("INSERT INTO items (name) VALUES (?)", {"no"}), DatabaseError);
    auto rows = readOnly.Query("SELECT value FROM secrets");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Column("value").AsText(), "kept");
    // In WAL mode SQLite keeps its log beside the database under this suffix; back on a rollback
    // journal, no such file may remain.
    EXPECT_FALSE(std::filesystem::exists(Path + "-wal"));
}

TEST_F(DatabaseTest, TheLibraryVersionNumberIsTheVersionItReports) {
    auto version = Db.Query("SELECT sqlite_version()");
    ASSERT_TRUE(version.Step());
    int major = 0, minor = 0, patch = 0;
    // All three numbers must be read, or the comparison below would use the zeros they start with.
    ASSERT_EQ(std::sscanf(version.Column(0).AsText().c_str(), "%d.%d.%d", &major, &minor, &patch), 3);
    // Each part gets three decimal digits: version 1.2.3 would be 1002003.
    EXPECT_EQ(Database::LibraryVersionNumber(), major * 1000000 + minor * 1000 + patch);
}

// The same statement text hands back a statement that already ran: it must start as a new one would.
TEST_F(DatabaseTest, AStatementRunAgainStartsAfresh) {
    for (const char* name : {"first", "second"})
        Db.Execute("INSERT INTO items (name) VALUES (?)", {name});
    const std::string byName = "SELECT name FROM items ORDER BY id";
    {
        // Two rows match but one is read, so the query is given up in the middle when the block
        // ends.
        auto halfRead = Db.Query(byName);
        ASSERT_TRUE(halfRead.Step());
    }
    // No row is left half-read, and no lock stays behind to refuse another connection's write.
    Database other(Path, DatabaseMode::ReadWrite);
    // With a rollback journal, a SELECT that is still running holds a shared lock, and another
    // connection cannot commit until it is released.
    EXPECT_NO_THROW(other.Execute("INSERT INTO items (name) VALUES (?)", {"third"}));
    // A statement that was not reset would go on with "second" here.
    auto again = Db.Query(byName);
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Column(0).AsText(), "first");
    // Held at once, two of the same text read on their own.
    auto alongside = Db.Query(byName);
    ASSERT_TRUE(alongside.Step());
    // Moving one query to its second row must leave the other on its first, so two live queries
    // cannot share one underlying statement.
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Column(0).AsText(), "second");
    EXPECT_EQ(alongside.Column(0).AsText(), "first");

    // A value bound the last time is not there the next.
    { Db.Query("SELECT ?", {"kept"}).Step(); }
    // Resetting a SQLite statement keeps its bound values; they have to be cleared separately. A
    // parameter without a value reads as null.
    auto unbound = Db.Prepare("SELECT ?");
    ASSERT_TRUE(unbound.Step());
    EXPECT_TRUE(unbound.Column(0).IsNull());

    // A statement kept across a change of the tables reads the tables as they are.
    { Db.Query("SELECT * FROM items").Step(); }
    Db.ExecuteScript("ALTER TABLE items ADD COLUMN colour TEXT");
    // The same text was first prepared when the table had four columns. The count is asked for
    // before any Step, so it must already include the new column.
    auto widened = Db.Query("SELECT * FROM items");
    EXPECT_EQ(widened.ColumnCount(), 5);
}
