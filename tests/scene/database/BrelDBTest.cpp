/*
 * Runs the save database against real SQLite files in temporary folders: the schema, each kind of
 * row, the joins between them, sub-tree queries, nested transactions and failures on connecting.
 * Small database classes take their path and flags from static members, which a test sets before
 * it calls Connect. Rows are built by Object() and Id() from small numbers, so that results can be
 * compared as sets of numbers. The rest covers the id text form, the export stamp, the save folder
 * and a side file with a single table.
 */
#include "scene/database/BrelDB.h"
#include "scene/database/BrelNSSConstants.h"

#include "engine/core/Log.h"
#include "engine/storage/DatabaseError.h"
#include "engine/storage/TemporaryFolder.h"

#include "framework/kernel/PersistentData.h"
#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace QV::Brel::Core::Database;
using QV::Brel::Core::AnimalType;
using testing::HasSubstr;

/// A database over a chosen file, as the game's database classes are.
class FileDB : public BrelDB {
public:
    // Static because Connect<FileDB> makes the object itself and leaves no other way to hand it a
    // path. Set it before connecting; an open connection is not affected.
    static inline std::string Path;
    static inline int Flags = ReadWrite | Create;

    void GetConnectionParameters(std::string& path, int& openFlags) override {
        path = Path;
        openFlags = Flags;
    }
};

// Puts the number in the last byte, so ids differ for 0 to 255 and 256 would wrap to 0. Id(0)
// equals a default Guid.
Guid Id(int n) {
    Guid id;
    id.Bytes[15] = static_cast<std::uint8_t>(n);
    return id;
}

ObjectSaveData Object(int n, int parent, int areaIndex = 0, int location = 5) {
    ObjectSaveData row;
    row.ObjectID = Id(n);
    // Parent 0 stands for "no parent" and becomes the orphan id.
    row.ParentObjectID = parent ? Id(parent) : BrelNSSConstants::OrphanObjectID;
    row.ItemID = 1000 + n;
    row.LocationID = location;
    row.DefaultLocationID = location;
    row.DefaultPathLength = 10;
    row.AccessType = static_cast<QV::Brel::Core::ContentAccessType>(3);
    // Never left empty, and different from row to row, so a test can see that the bytes of the
    // right row came back.
    row.Data = {std::uint8_t(n)};
    row.AreaIndex = areaIndex;
    return row;
}

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The listener holds `this`, so the destructor has to remove it before the object is gone.
        _id = engine::Log::AddListener([this](const engine::LogMessage& message) {
            // The text is copied, so the line can be read after the message has passed.
            Lines.emplace_back(message.level, std::string(message.text));
        });
    }
    ~LogCapture() { engine::Log::RemoveListener(_id); }
    bool Has(engine::LogLevel level, std::string_view text) const {
        for (const auto& [lineLevel, line] : Lines)
            if (lineLevel == level && line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> Lines;

private:
    int _id = 0;
};

class BrelDBTest : public testing::Test {
protected:
    // Path and flags are static and keep what the last test set, such as flags without Create, so
    // both are set anew before connecting.
    void SetUp() override {
        FileDB::Path = _folder / "Test.db";
        FileDB::Flags = BrelDBBase::ReadWrite | BrelDBBase::Create;
        _db = BrelDBBase::Connect<FileDB>(false);
        // Connect gives null on failure. A fatal failure in SetUp keeps the test body from
        // running, so tests may use _db unchecked.
        ASSERT_TRUE(_db);
    }

    // Reads the first column of each row as text, in the order the query gives; a test that
    // compares lists needs an "order by".
    std::vector<std::string> Strings(std::string_view sql) {
        std::vector<std::string> values;
        engine::Statement statement = _db->Conn->Query(sql);
        while (statement.Step())
            values.push_back(statement.Column(0).AsText());
        return values;
    }

    // Declared before _db on purpose: members are destroyed in reverse order, so the connection
    // closes while its folder still exists.
    test::TemporaryFolder _folder;
    std::unique_ptr<FileDB> _db;
};

TEST_F(BrelDBTest, CreatesTheSceneTablesWithTheirTypesKeysAndIndexes) {
    // The name filter leaves out SQLite's internal tables and, in the next query, the indexes it
    // makes for keys by itself.
    EXPECT_THAT(
        Strings("select name from sqlite_master where type = 'table' and name not like 'sqlite%' order by name"),
        testing::ElementsAre("AreaSaveData", "CharacterData", "DataVersion", "ObjectSaveData", "UserSpawnedObject"));
    EXPECT_THAT(
        Strings("select name from sqlite_master where type = 'index' and name not like 'sqlite%' order by name"),
        testing::ElementsAre("AreaSaveData_ID", "CharacterData_AnimalType", "ObjectSaveData_ObjectID",
                             "ObjectSaveData_ParentObjectID", "UserSpawnedObject_ObjectID"));
    // Origin "c" keeps the indexes made by CREATE INDEX. Sorted by name, the one on ObjectID comes
    // first and is unique; the one on ParentObjectID is not, as many objects share a parent.
    EXPECT_THAT(Strings("select \"unique\" from pragma_index_list('ObjectSaveData') where origin = 'c' order by name"),
                testing::ElementsAre("1", "0"));

    struct Expected {
        std::string table, column, type;
        bool notNull;
        bool key;
    };
    const std::vector<Expected> columns{
        {"DataVersion", "DBVersion", "integer", true, true},
        {"ObjectSaveData", "ObjectID", "varchar(36)", true, true},
        {"ObjectSaveData", "ParentObjectID", "varchar(36)", false, false},
        {"ObjectSaveData", "AccessType", "integer", false, false},
        {"ObjectSaveData", "Data", "blob", true, false},
        {"UserSpawnedObject", "ResourcePath", "varchar(140)", false, false},
        {"UserSpawnedObject", "Instantiated", "integer", false, false},
        {"AreaSaveData", "ID", "integer", true, true},
        {"AreaSaveData", "Data", "blob", false, false},
        {"CharacterData", "AnimalType", "integer", true, true},
    };
    for (const Expected& expected : columns) {
        engine::Statement statement =
            _db->Conn->Query("select lower(type), \"notnull\", pk from pragma_table_info(?) where name = ?",
                             {expected.table, expected.column});
        // No row means that the column is missing; the test stops before it reads from a statement
        // without a row.
        ASSERT_TRUE(statement.Step()) << expected.table << "." << expected.column;
        EXPECT_EQ(statement.Column(0).AsText(), expected.type) << expected.column;
        EXPECT_EQ(statement.Column(1).AsInt64() != 0, expected.notNull) << expected.column;
        EXPECT_EQ(statement.Column(2).AsInt64() != 0, expected.key) << expected.column;
    }
    EXPECT_EQ(_db->Conn->JournalMode(), "delete");
}

TEST_F(BrelDBTest, ReopensAnExistingFileReadOnlyAndFindsItsRows) {
    _db->InsertOrReplace(DataVersion(1, 254351407));
    _db->Close();
    EXPECT_FALSE(_db->IsConnected());

    // The static flags still say read-write and create; the argument of Connect overrides them, as
    // the refused write at the end proves.
    auto readOnly = BrelDBBase::Connect<FileDB>(true);
    ASSERT_TRUE(readOnly);
    auto version = readOnly->GetDataVersion();
    ASSERT_TRUE(version);
    EXPECT_EQ(version->DBVersion, 1);
    EXPECT_EQ(version->ExportDataVersion, 254351407);
    EXPECT_THROW(readOnly->InsertOrReplace(DataVersion(2, 0)), std::exception);
}

TEST_F(BrelDBTest, AbsentRowsAreNone) {
    EXPECT_FALSE(_db->GetDataVersion());
    EXPECT_FALSE(_db->FirstOrDefaultObject(Id(1)));
    EXPECT_FALSE(_db->FirstOrDefaultArea(Id(1), 0));
    EXPECT_FALSE(_db->FindCharacter(AnimalType(61)));
    EXPECT_FALSE(_db->ObjectExists(Id(1)));
    EXPECT_FALSE(_db->AreaExists(1));
    EXPECT_FALSE(_db->CharacterExists(AnimalType(61)));
}

TEST_F(BrelDBTest, ObjectRowsKeepEveryColumnAndStoreIdsAsLowerCaseText) {
    ObjectSaveData row = Object(0xab, 2, 3);
    // Parsed from upper-case text, so the check below shows that the stored form does not depend
    // on how an id was typed. Look-ups compare text, so one spelling has to hold throughout.
    row.ObjectID = *Guid::Parse("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    ASSERT_EQ(_db->Insert(row), 1);

    EXPECT_THAT(Strings("select ObjectID from ObjectSaveData"),
                testing::ElementsAre("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"));
    EXPECT_THAT(Strings("select ParentObjectID from ObjectSaveData"),
                testing::ElementsAre("00000000-0000-0000-0000-000000000002"));
    auto read = _db->FirstOrDefaultObject(row.ObjectID);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ParentObjectID, Id(2));
    EXPECT_EQ(read->ItemID, row.ItemID);
    EXPECT_EQ(read->LocationID, 5);
    EXPECT_EQ(read->DefaultLocationID, 5);
    EXPECT_EQ(read->DefaultPathLength, 10);
    EXPECT_EQ(static_cast<int>(read->AccessType), 3);
    EXPECT_EQ(read->Data, row.Data);
    EXPECT_EQ(read->AreaIndex, 3);
    EXPECT_TRUE(_db->ObjectExists(row.ObjectID));

    // A second insert of the same key is refused; insert-or-replace replaces the row.
    EXPECT_THROW(_db->Insert(row), std::exception);
    row.LocationID = 9;
    EXPECT_EQ(_db->InsertOrReplace(row), 1);
    EXPECT_EQ(_db->FirstOrDefaultObject(row.ObjectID)->LocationID, 9);
    EXPECT_EQ(_db->AllObjects().size(), 1u);
}

// The row is written with plain SQL because Data in ObjectSaveData cannot be null; this way the
// constraint of the table itself is tested.
TEST_F(BrelDBTest, AnObjectRowCannotHoldANullRecord) {
    EXPECT_THROW(
        _db->Conn->Execute("insert into ObjectSaveData(ObjectID, Data) values (?, ?)", {Id(1).ToString(), nullptr}),
        std::exception);
}

TEST_F(BrelDBTest, AreaRowsAreNumberedByTheDatabaseAndMayHaveNoRecord) {
    AreaSaveData first{.ObjectID = Id(1), .AreaGuid = Id(7), .AreaIndex = 0, .Data = engine::Blob{1, 2}};
    // A key of 99 is given to show that Insert ignores it. Insert writes the number chosen by the
    // database back into the row, so the row must not be const and its ID is valid from then on.
    AreaSaveData second{.ID = 99, .ObjectID = Id(1), .AreaGuid = Id(8), .AreaIndex = 1, .Data = std::nullopt};
    ASSERT_EQ(_db->Insert(first), 1);
    ASSERT_EQ(_db->Insert(second), 1);
    EXPECT_GT(first.ID, 0);
    EXPECT_EQ(second.ID, first.ID + 1) << "the key given is not written";
    EXPECT_TRUE(_db->AreaExists(second.ID));

    auto read = _db->FirstOrDefaultArea(Id(1), 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ID, second.ID);
    EXPECT_EQ(read->AreaGuid, Id(8));
    EXPECT_FALSE(read->Data);
    // An area without a record yields no value and does not throw. Damaged bytes, in the test
    // below, do throw.
    EXPECT_FALSE(read->GetSaveData<std::vector<int>>());
    EXPECT_EQ(_db->FirstOrDefaultArea(Id(1), 0)->Data, (engine::Blob{1, 2}));

    read->Data = engine::Blob{5};
    // The row is found by the ID it was read with, so a row changed this way should come from the
    // database or from an Insert.
    EXPECT_EQ(_db->Update(*read), 1);
    EXPECT_EQ(_db->FirstOrDefaultArea(Id(1), 1)->Data, engine::Blob{5});
    EXPECT_EQ(_db->AllAreas().size(), 2u);
}

TEST_F(BrelDBTest, SaveRecordsRoundTripAndDamagedBytesThrow) {
    ObjectSaveData row = Object(1, 0);
    row.SetSaveData(std::vector<int>{4, 5, 6});
    _db->Insert(row);
    EXPECT_EQ(_db->FirstOrDefaultObject(Id(1))->GetSaveData<std::vector<int>>(), (std::vector<int>{4, 5, 6}));

    // Changes the row in memory and not the stored one. Bytes are accepted as they are and fail
    // when they are decoded.
    row.Data = {0xc1, 0xff, 0x00};
    EXPECT_THROW(row.GetSaveData<std::vector<int>>(), std::exception);
}

TEST_F(BrelDBTest, ObjectsInAreaJoinThePlayerSpawnRow) {
    // Object 1 is the parent and no part of the answer; object 4 has the same parent but lies in
    // area 1. That leaves 2 and 3.
    _db->Insert(Object(1, 0));
    ObjectSaveData shipped = Object(2, 1, 0);
    ObjectSaveData spawned = Object(3, 1, 0);
    _db->Insert(shipped);
    _db->Insert(spawned);
    _db->Insert(Object(4, 1, 1));
    UserSpawnedObject spawn{.ObjectID = Id(3), .ResourcePath = "templates/Cake", .Instantiated = true};
    _db->Insert(spawn);

    std::vector<UserObjectSaveData> rows = _db->ObjectsInArea(Id(1), 0);
    ASSERT_EQ(rows.size(), 2u);
    // The query promises no order, so the rows are sorted before they are read by index.
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.ObjectID < b.ObjectID; });
    EXPECT_EQ(rows[0].ObjectID, Id(2));
    // Object 2 has no spawn row, and the join must still return it, with an empty path and
    // Instantiated false. A join that demands a match would lose objects the player did not spawn.
    EXPECT_EQ(rows[0].ResourcePath, "");
    EXPECT_FALSE(rows[0].Instantiated);
    EXPECT_EQ(rows[0].Data, shipped.Data);
    EXPECT_EQ(rows[1].ResourcePath, "templates/Cake");
    EXPECT_TRUE(rows[1].Instantiated);
    EXPECT_EQ(rows[1].ItemID, spawned.ItemID);

    auto inLocation = _db->AllObjectsInLocation(5);
    // The parent counts here too, as all four rows were made with the default location 5.
    EXPECT_EQ(inLocation.size(), 4u);
    EXPECT_TRUE(inLocation[0].ParentObjectID.IsEmpty()) << "only the id is read";
    EXPECT_EQ(_db->AllItems(1003).size(), 1u);
}

TEST_F(BrelDBTest, CharactersComeThroughTheirObjectRows) {
    ObjectSaveData body = Object(1, 0);
    _db->Insert(body);
    _db->Insert(CharacterData{.AnimalType = AnimalType(61), .ObjectID = Id(1)});
    // A character whose object row does not exist. It is invisible to queries that go through the
    // object, while CharacterExists looks at the character's own row.
    _db->Insert(CharacterData{.AnimalType = AnimalType(62), .ObjectID = Id(9)});

    auto found = _db->FindCharacter(AnimalType(61));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ObjectID, Id(1));
    EXPECT_EQ(found->Data, body.Data);
    EXPECT_FALSE(_db->FindCharacter(AnimalType(62))) << "its object row is missing";
    EXPECT_TRUE(_db->CharacterExists(AnimalType(62)));

    auto full = _db->AllCharacters<CharacterObjectSaveData>();
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(static_cast<int>(full[0].AnimalType), 61);
    // Asking for the short row type changes which columns are read, not which characters: type 62
    // is left out here as well.
    auto plain = _db->AllCharacters<CharacterData>();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].ObjectID, Id(1));
}

TEST_F(BrelDBTest, DeletingAnObjectTakesItsAreasCharacterAndSpawnRow) {
    _db->Insert(Object(1, 0));
    _db->Insert(Object(2, 0));
    AreaSaveData area{.ObjectID = Id(1), .AreaIndex = 0};
    AreaSaveData other{.ObjectID = Id(2), .AreaIndex = 0};
    // Inserted through named variables because the test needs the IDs that Insert writes back.
    _db->Insert(area);
    _db->Insert(other);
    _db->Insert(CharacterData{.AnimalType = AnimalType(61), .ObjectID = Id(1)});
    _db->Insert(UserSpawnedObject{.ObjectID = Id(1), .ResourcePath = "x"});

    // The deletion goes by object id. One entry takes four rows, one in each of four tables, and
    // leaves everything of object 2 in place.
    const std::vector<ObjectIDSaveData> doomed{{Id(1), {}}};
    _db->DeleteObjectSaveData(doomed);
    EXPECT_FALSE(_db->ObjectExists(Id(1)));
    EXPECT_FALSE(_db->AreaExists(area.ID));
    EXPECT_FALSE(_db->CharacterExists(AnimalType(61)));
    // Spawn rows are keyed by the text of the object id, so Find takes the string and not the
    // Guid.
    EXPECT_FALSE(_db->Find<UserSpawnedObject>(Id(1).ToString()));
    EXPECT_TRUE(_db->ObjectExists(Id(2)));
    EXPECT_TRUE(_db->AreaExists(other.ID));

    _db->DeleteAll<ObjectSaveData>();
    EXPECT_TRUE(_db->AllObjects().empty());
}

TEST_F(BrelDBTest, SubTreeQueries) {
    // 1 holds 2 and 3; 2 holds 4; 4 holds 5. 6 lies elsewhere.
    for (auto [n, parent] : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 4}, {6, 0}})
        _db->Insert(Object(n, parent));
    // Works on both row types, as each has an ObjectID. A set hides duplicates, which is why the
    // size of the result is checked separately below.
    auto ids = [](const auto& rows) {
        std::set<int> set;
        for (const auto& row : rows)
            set.insert(row.ObjectID.Bytes[15]);
        return set;
    };

    // For ids the flag does not change the result: both values give all levels below object 1,
    // without object 1 itself.
    for (bool flag : {true, false}) {
        std::vector<ObjectIDSaveData> all;
        _db->SubObjectIDsOf<ObjectSaveData>(Id(1), all, flag);
        EXPECT_EQ(ids(all), (std::set<int>{2, 3, 4, 5})) << "flag " << flag;
        EXPECT_EQ(all.size(), 4u);
    }
    std::vector<ObjectIDSaveData> children;
    // For rows the flag does matter: false gives the direct children 2 and 3, true further down
    // also 4 and 5.
    _db->SubObjectsOf<ObjectSaveData>(Id(1), children, false);
    EXPECT_EQ(ids(children), (std::set<int>{2, 3}));
    std::vector<ObjectSaveData> tree;
    _db->SubObjectsOf<ObjectSaveData>(Id(1), tree, true);
    EXPECT_EQ(ids(tree), (std::set<int>{2, 3, 4, 5}));
    std::vector<ObjectIDSaveData> none;
    _db->SubObjectIDsOf<ObjectSaveData>(Id(5), none, true);
    EXPECT_TRUE(none.empty());
}

TEST_F(BrelDBTest, TransactionsCommitOrRollBack) {
    _db->BeginTransaction();
    _db->Insert(Object(1, 0));
    _db->Commit();
    _db->BeginTransaction();
    _db->Insert(Object(2, 0));
    _db->Rollback();
    EXPECT_TRUE(_db->ObjectExists(Id(1)));
    EXPECT_FALSE(_db->ObjectExists(Id(2)));
}

TEST_F(BrelDBTest, ATransactionInsideAnotherIsUndoneAloneOrWithTheOuterOne) {
    // Inner rolled back, outer committed: only the outer row stays; a later inner commit waits for the outer one.
    _db->BeginTransaction();
    _db->Insert(Object(1, 0));
    _db->BeginTransaction();
    _db->Insert(Object(2, 0));
    // Undoes row 2 and leaves the outer transaction open with row 1 in it, so the next
    // BeginTransaction is an inner one again.
    _db->Rollback();
    _db->BeginTransaction();
    _db->Insert(Object(3, 0));
    _db->Commit();
    // The inner commit ended one level of two, so the database is still in the transaction and row
    // 3 is not final until the outer commit.
    EXPECT_TRUE(_db->Conn->InTransaction());
    _db->Commit();
    EXPECT_FALSE(_db->Conn->InTransaction());
    EXPECT_TRUE(_db->ObjectExists(Id(1)));
    EXPECT_FALSE(_db->ObjectExists(Id(2)));
    EXPECT_TRUE(_db->ObjectExists(Id(3)));

    // An outer rollback takes what the committed inner one wrote.
    _db->BeginTransaction();
    _db->BeginTransaction();
    _db->Insert(Object(4, 0));
    _db->Commit();
    _db->Rollback();
    EXPECT_FALSE(_db->ObjectExists(Id(4)));

    // The library's own rollback of the outer one ends the inner ones too: their commit fails, nothing is kept.
    _db->BeginTransaction();
    _db->Insert(Object(5, 0));
    _db->BeginTransaction();
    // Ends the transaction behind the back of BrelDB, which at this point has two levels open.
    _db->Conn->ExecuteScript("rollback");
    EXPECT_THROW(_db->Commit(), engine::DatabaseError);
    EXPECT_FALSE(_db->ObjectExists(Id(5)));
    // Begins anew at the outermost level: a single commit ends the transaction. Had the failed one
    // left a level behind, row 6 would still be waiting for another commit.
    _db->BeginTransaction();
    _db->Insert(Object(6, 0));
    _db->Commit();
    EXPECT_FALSE(_db->Conn->InTransaction());
    EXPECT_TRUE(_db->ObjectExists(Id(6)));
}

TEST_F(BrelDBTest, ConnectionFailuresAreLoggedNotThrown) {
    LogCapture log;
    // A second Connect on an open database reports the mistake and keeps the connection it has.
    _db->Connect(false);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Already connected!"));
    EXPECT_TRUE(_db->IsConnected());

    // There is nothing to roll back here. The failure ends up in the log, so code that rolls back
    // while handling an error does not raise a second one.
    _db->Rollback();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Exception caught when Rollback"));

    FileDB::Path = _folder / "Missing.db";
    // Without Create, SQLite refuses to open a file that does not exist. Connect turns this into
    // null and a warning that names the path.
    FileDB::Flags = BrelDBBase::ReadWrite;
    EXPECT_FALSE(BrelDBBase::Connect<FileDB>(false));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Missing.db"));
    EXPECT_FALSE(std::filesystem::exists(FileDB::Path)) << "no file is made without Create";

    // A file that is no database opens but cannot be validated.
    FileDB::Path = _folder / "Garbage.db";
    { std::ofstream(FileDB::Path) << std::string(4096, 'x'); }
    // The result is null again, so a caller checks for one thing whether the file is absent or
    // unreadable.
    EXPECT_FALSE(BrelDBBase::Connect<FileDB>(false));
}

TEST(ObjectIDSaveDataComparerTest, ComparesByObjectIdAlone) {
    ObjectIDSaveDataComparer comparer;
    const ObjectIDSaveData a{Id(1), Id(2)}, b{Id(1), Id(3)}, c{Id(4), Id(2)};
    EXPECT_TRUE(comparer(a, b));
    // Equal rows must have equal hashes, or a hashed container would keep both. The hash therefore
    // has to leave out the parent id, in which these two differ.
    EXPECT_EQ(comparer(a), comparer(b));
    EXPECT_FALSE(comparer(a, c));
    EXPECT_TRUE(comparer(static_cast<const ObjectIDSaveData*>(nullptr), nullptr));
    // Null equals null and nothing else, on either side of the comparison.
    EXPECT_FALSE(comparer(&a, nullptr));
    EXPECT_FALSE(comparer(nullptr, &a));
}

TEST(GuidTest, TextForm) {
    EXPECT_EQ(Guid{}.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(BrelNSSConstants::UserItemDraggablePoolObjectID.ToString(), "00000002-0000-0000-0000-000000000000");
    EXPECT_TRUE(BrelNSSConstants::OrphanObjectID.IsEmpty());
    // Among these are a letter past f in the last place and an underscore where the last dash
    // belongs: digits and dashes are checked to the end, and nothing is repaired.
    for (std::string_view bad : {"", "0a1b2c3d4e5f607182 93a4b5c6d7e8f9xx", "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg",
                                 "0a1b2c3d-4e5f-6071-8293_a4b5c6d7e8f9"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
}

TEST(ExportStampTest, FromLocalTime) {
    struct Case {
        int year, month, day, hour, minute;
        // Digits are year, quarter, day of the quarter counted from 0, hour and minute. 5 November
        // 2025, 14:07 is 25, 4, 31 + 5 - 1 = 35, 14, 07, hence 254351407. The year in front makes
        // later stamps larger within a century, and the largest still fits an int.
        int stamp;
    };
    const std::vector<Case> cases{
        {2025, 11, 5, 14, 7, 254351407},  {2026, 1, 1, 0, 5, 261000005},
        {2025, 9, 30, 23, 59, 253912359}, // the 92nd day of its quarter
        {2025, 4, 10, 8, 0, 252090800},   // a one-digit day is written with two
        {2009, 2, 10, 8, 30, 91400830},   // the year's leading zero is lost
        {2024, 3, 31, 12, 0, 241901200},  // a leap February counts
    };
    for (const Case& c : cases) {
        std::tm time{};
        // std::tm counts years from 1900 and months from 0. The day of the year stays 0 here, so
        // the stamp has to be worked out from month and day.
        time.tm_year = c.year - 1900;
        time.tm_mon = c.month - 1;
        time.tm_mday = c.day;
        time.tm_hour = c.hour;
        time.tm_min = c.minute;
        EXPECT_EQ(BrelDBBase::DataVersionFromTime(time), c.stamp) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SaveFolderTest, IsGorbInThePersistentFolderAndIsMade) {
    test::TemporaryFolder folder;
    // The folder is global to the process. It is kept here and put back at the end; the checks
    // between are non-fatal, so a failed one does not skip that.
    const std::string before = JX::FromBrel::Utils::PersistentData::Folder();
    JX::FromBrel::Utils::PersistentData::SetFolder(folder.Path());
    // Asking for the path also makes the folder, as the next check shows, so a database can be
    // created there right away.
    EXPECT_EQ(BrelDBBase::GetSavePath("GorbUserDB.db"), folder / "Gorb/GorbUserDB.db");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Gorb"));
    JX::FromBrel::Utils::PersistentData::SetFolder(before);
}

} // namespace

namespace {

/// A side file with only the kept looks, on the bare connection base.
class LooksDB : public QV::Brel::Core::Database::BrelDBBase {
public:
    static inline std::string Path;
    // Makes the one table this file needs. Deriving from BrelDBBase instead of BrelDB keeps the
    // scene tables out, which the test confirms by listing the tables.
    void Validate() override { CreateTable<QV::Brel::Core::Database::CustomCharacterData>(); }
    void GetConnectionParameters(std::string& path, int& openFlags) override {
        path = Path;
        openFlags = ReadWrite | Create;
    }
};

TEST(CustomCharacterDataTest, LooksAreKeptByCharacterType) {
    using namespace QV::Brel::Core::Database;
    test::TemporaryFolder folder;
    LooksDB::Path = folder / "Looks.db";
    auto db = BrelDBBase::Connect<LooksDB>(false);
    ASSERT_TRUE(db);

    // The type is the key, so the second InsertOrReplace below overwrites the first look and adds
    // no row.
    CustomCharacterData look{.AnimalType = QV::Brel::Core::AnimalType(70)};
    look.SetAnimal2CustomizedData(std::vector<int>{1, 2});
    EXPECT_EQ(db->InsertOrReplace(look), 1);
    look.SetAnimal2CustomizedData(std::vector<int>{3});
    EXPECT_EQ(db->InsertOrReplace(look), 1);

    auto read = db->Find<CustomCharacterData>(70);
    ASSERT_TRUE(read);
    // The test did not set this itself: storing the data through SetAnimal2CustomizedData marks
    // the row as well.
    EXPECT_TRUE(read->IsAnimal2);
    EXPECT_EQ(read->GetAnimal2CustomData<std::vector<int>>(), std::vector<int>{3});
    // Joins the names of all tables into one text, so a second table would show up in the
    // comparison.
    engine::Statement tables = db->Conn->Query("select group_concat(name) from sqlite_master where type = 'table'");
    ASSERT_TRUE(tables.Step());
    EXPECT_EQ(tables.Column(0).AsText(), "CustomCharacterData");
    EXPECT_EQ(db->Delete<CustomCharacterData>(70), 1);
    EXPECT_FALSE(db->Find<CustomCharacterData>(70));
}

} // namespace
