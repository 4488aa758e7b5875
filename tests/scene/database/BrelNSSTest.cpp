/*
 * Runs the game's database start-up, update, reset and recovery against real files in a temporary
 * folder. The fixture points the static settings at that folder, Ship exports a made-up game
 * database there, and Launch pumps frames until one of the two launch callbacks has fired. A
 * typical test ships a build, launches, plays the player by editing the user database, closes the
 * connections, ships another build and launches again. The connections, folders, version code and
 * looks instance are shared by the whole process, so SetUp and TearDown put them into a known
 * state. Log lines are checked along with the rows, as some outcomes show only there.
 */
#include "scene/database/BrelNSS.h"
#include "scene/database/BrelNSSConstants.h"
#include "scene/database/DatabaseFiles.h"
#include "scene/database/GorbGameDB.h"
#include "scene/database/GorbRecoverableDB.h"
#include "scene/database/GorbUserDB.h"
#include "scene/database/ICharacterLooks.h"
#include "scene/ids/AnimalType.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace QV::Brel::Core::Database;
using QV::Brel::Core::AnimalType;
using testing::HasSubstr;

// Only the last byte carries the number, so n is cut to eight bits: Id(256) equals Id(0). Tests
// keep object numbers below that to have distinct ids.
Guid Id(int n) {
    Guid id;
    id.Bytes[15] = static_cast<std::uint8_t>(n);
    return id;
}

// A parent of 0 stands for no parent and gives the orphan id. Data is the object's own number, so
// Object(12) holds {12} and a test can tell an untouched row from one that was written. A child
// gets the longer default path, 20 against 10, which matters to the query that sorts by it.
ObjectSaveData Object(int n, int parent = 0, int areaIndex = 0, int itemID = 0) {
    ObjectSaveData row;
    row.ObjectID = Id(n);
    row.ParentObjectID = parent ? Id(parent) : BrelNSSConstants::OrphanObjectID;
    row.ItemID = itemID;
    row.LocationID = 300;
    row.DefaultLocationID = 300;
    row.DefaultPathLength = parent ? 20 : 10;
    row.Data = {std::uint8_t(n)};
    row.AreaIndex = areaIndex;
    return row;
}

// Id 0 is passed where the row is to be found by its owner and index rather than its number. The
// area's guid is built from the same pair: owner 4, index 1 gives Id(141). Large owners wrap to
// eight bits, as with owner 99, index 3, where 1093 becomes 69.
AreaSaveData Area(int id, int owner, int index, std::uint8_t data = 0) {
    AreaSaveData row;
    row.ID = id;
    row.ObjectID = Id(owner);
    row.AreaGuid = Id(100 + owner * 10 + index);
    row.AreaIndex = index;
    row.Data = engine::Blob{data};
    return row;
}

/// What a fixture game database holds.
struct GameContent {
    std::vector<ObjectSaveData> Objects;
    std::vector<AreaSaveData> Areas;
    std::vector<CharacterData> Characters;
    // Left empty, the exported file gets no version row at all, which is how a test makes a game
    // database without a version.
    std::optional<DataVersion> Version;
};

/// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The listener holds this object's address, so a capture must stay where it was built
        // until its destructor runs. The text is copied into a string because the line is read
        // long after the message has been handled.
        _id = engine::Log::AddListener([this](const engine::LogMessage& message) {
            Lines.emplace_back(message.level, std::string(message.text));
        });
    }
    // The destructor body runs before the members are destroyed, so no line can arrive once Lines
    // is gone.
    ~LogCapture() { engine::Log::RemoveListener(_id); }
    // The level must match exactly and the text may stand anywhere in the line. An error is not
    // found when asked for as another level.
    bool Has(engine::LogLevel level, std::string_view text) const {
        for (const auto& [lineLevel, line] : Lines)
            if (lineLevel == level && line.find(text) != std::string::npos) return true;
        return false;
    }
    bool Has(std::string_view text) const {
        for (const auto& [lineLevel, line] : Lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::pair<engine::LogLevel, std::string>> Lines;

private:
    int _id = 0;
};

/// Looks as plain bytes: a character's record is its look, and a record of 0xff does not decode.
class FakeLooks : public ICharacterLooks {
public:
    // The result is the given look alone; the old record is only checked. A test can therefore
    // compare an object's Data directly with the look it expects.
    engine::Blob WithCustomizedData(const engine::Blob& saveData, const engine::Blob& customizedData) override {
        CheckSaveData(saveData);
        return customizedData;
    }
    engine::Blob CustomizedDataOf(const engine::Blob& saveData) override {
        CheckSaveData(saveData);
        return saveData;
    }
    // Throws only for the single byte 0xff, which lets a test break one chosen record by writing
    // that byte into its row.
    void CheckSaveData(const engine::Blob& saveData) override {
        if (saveData == engine::Blob{0xff}) throw std::runtime_error("the record does not decode");
    }
};

// Completions are counted and failures listed, rather than kept as flags, so that a second
// callback, or one of each kind, shows up in the numbers.
struct LaunchOutcome {
    int Completed = 0;
    std::vector<std::string> Failures;
};

class BrelNSSTest : public testing::Test {
public:
    void SetUp() override {
        engine::Runtime::Reset();
        // The folder is process-wide, so the earlier one is remembered and put back in TearDown
        // for tests outside this fixture.
        _persistentBefore = JX::FromBrel::Utils::PersistentData::Folder();
        JX::FromBrel::Utils::PersistentData::SetFolder(_folder / "data");
        std::filesystem::create_directories(_folder / "content");
        GorbGameDB::SetStreamingAssetsFolder(_folder / "content");
        GorbGameDB::SetBundleVersionCode("7");
        // Some tests switch this off, or change the version code and the content folder, and
        // TearDown does not restore them. Setting them here is what keeps one test from leaking
        // into the next.
        GorbGameDB::CopiesShippedFile = true;
        ICharacterLooks::SetInstance(std::make_shared<FakeLooks>());
    }
    void TearDown() override {
        // Comes first, while the temporary folder still exists: the folder is a member and goes
        // away only after TearDown.
        BrelNSS::CloseConnections();
        ICharacterLooks::SetInstance(nullptr);
        // The export test leaves play mode off until here, so play is switched back on for
        // whatever runs next.
        engine::Application::SetIsPlaying(true);
        JX::FromBrel::Utils::PersistentData::SetFolder(_persistentBefore);
        engine::Runtime::Reset();
    }

    // Exports a game database as the shipped file, read-only as a package holds it.
    void Ship(const GameContent& content) {
        const std::string path = ShippedPath();
        // The file of the previous build is read-only and still has its old rows. Removing it
        // makes the export start from an empty database.
        if (std::filesystem::exists(path)) std::filesystem::remove(path);
        GorbGameDB::SetStreamingAssetsFolder(_folder / "content");
        // Outside play, connecting creates a writable game database in the content folder; during
        // play it is opened read-only. The flag goes back before the assertion, so a failed
        // connect does not leave it off.
        engine::Application::SetIsPlaying(false);
        auto db = GorbGameDB::Connect();
        engine::Application::SetIsPlaying(true);
        // A fatal assertion returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_TRUE(db);
        // The base class is named outright so that rows go in exactly as given. The derived Insert
        // and InsertOrReplace turn down duplicate characters and hand out area numbers, which
        // would alter the content a test asks for.
        for (const ObjectSaveData& row : content.Objects)
            db->BrelDBBase::Insert(row);
        for (const AreaSaveData& row : content.Areas)
            db->BrelDBBase::InsertOrReplace(row);
        for (const CharacterData& row : content.Characters)
            db->BrelDBBase::Insert(row);
        if (content.Version) db->BrelDBBase::InsertOrReplace(*content.Version);
        db->Close();
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    }
    std::string ShippedPath() const { return _folder / "content/GorbGameDB.db"; }

    // Runs a launch to its end, frame after frame.
    LaunchOutcome Launch() {
        LaunchOutcome outcome;
        // Both callbacks write to a local variable by reference, so they must not fire after this
        // method has returned.
        BrelNSS::LaunchDatabase([&outcome] { ++outcome.Completed; },
                                [&outcome](const std::string& error) { outcome.Failures.push_back(error); });
        // The number of frames bounds the wait. A launch that reports nothing leaves both results
        // empty, and the caller's check on them fails instead of the test hanging.
        for (int frame = 0; frame < 500 && outcome.Completed == 0 && outcome.Failures.empty(); ++frame) {
            engine::Runtime::Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A few more frames: nothing may call back twice.
        for (int frame = 0; frame < 5; ++frame)
            engine::Runtime::Frame(1.0 / 60.0);
        return outcome;
    }

    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    test::TemporaryFolder _folder;
    std::string _persistentBefore;
};

// The baseline save of nearly all the tests: four objects, two areas, one character. Expected
// counts below start from these, and later builds are described by how they differ.
GameContent FirstBuild() {
    GameContent game;
    // A house holding a chair; a table; a cat living in object 5.
    game.Objects = {Object(1), Object(2, 1, 0, 2201), Object(4), Object(5)};
    game.Areas = {Area(1, 1, 0), Area(2, 4, 0)};
    game.Characters = {CharacterData{AnimalType::Cat, Id(5)}};
    // The first number is the schema's DBVersion, the second the ExportDataVersion of this build.
    // A save with another DBVersion is replaced; a changed export number makes the launch sync the
    // save with the game database.
    game.Version = DataVersion(1, 254351407);
    return game;
}

TEST_F(BrelNSSTest, AFirstStartCopiesTheShippedFileWithItsTagAndMakesAWritableSave) {
    Ship(FirstBuild());
    const LaunchOutcome outcome = Launch();
    // A fatal check, since the rest dereferences connections that exist only after a completed
    // launch.
    ASSERT_EQ(outcome.Completed, 1);
    EXPECT_TRUE(outcome.Failures.empty());

    EXPECT_EQ(GorbGameDB::DBPath(), _folder / "data/GorbGameDB.db");
    EXPECT_EQ(engine::AtomicFile::Read(_folder / "data/GorbGameDB.db.tag"), "7");
    EXPECT_TRUE(Bytes(GorbGameDB::DBPath()) == Bytes(ShippedPath())) << "the copy is the shipped file";
    struct stat user {};
    ASSERT_EQ(::stat(GorbUserDB::DBPath().c_str(), &user), 0);
    EXPECT_NE(user.st_mode & S_IWUSR, 0u) << "the save is writable though the shipped file is not";

    ASSERT_TRUE(BrelNSS::GameDB() && BrelNSS::UserDB());
    EXPECT_EQ(BrelNSS::UserDB()->AllObjects().size(), 4u);
    EXPECT_EQ(BrelNSS::UserDB()->GetDataVersion()->ExportDataVersion, 254351407);
    ObjectSaveData table = Object(4);
    table.Data = {42};
    EXPECT_TRUE(BrelNSS::UserDB()->Update(table));
    // During play the game database is open for reading only, so a write through its connection
    // throws.
    EXPECT_THROW(BrelNSS::GameDB()->Conn->Execute("delete from ObjectSaveData"), std::exception);

    // Same build again: the copy is used as it is, so the shipped file is not even needed.
    BrelNSS::CloseConnections();
    std::filesystem::remove(ShippedPath());
    EXPECT_EQ(Launch().Completed, 1);
    ASSERT_TRUE(BrelNSS::UserDB());
    // The 42 written before the connections closed is still there, which shows that the second
    // launch opened the existing save and did not copy the game database over it.
    EXPECT_EQ(BrelNSS::UserDB()->FirstOrDefaultObject(Id(4))->Data, engine::Blob{42});
}

TEST_F(BrelNSSTest, TheTagVouchesOnlyForItsOwnCode) {
    const std::string tag = _folder / "data/GorbGameDB.db.tag";
    EXPECT_TRUE(GorbGameDB::IsPersistentDBTagDirty()) << "no tag";
    // The comparison is exact: for code 7 the text "7" counts as current, while a trailing line
    // break, another code or an empty file all make the tag dirty and so call for a new copy.
    for (const auto& [text, dirty] :
         std::vector<std::pair<std::string, bool>>{{"7", false}, {"7\n", true}, {"8", true}, {"", true}}) {
        std::filesystem::create_directories(_folder / "data");
        engine::AtomicFile::Write(tag, std::string_view(text));
        EXPECT_EQ(GorbGameDB::IsPersistentDBTagDirty(), dirty) << "tag \"" << text << "\"";
    }
    GorbGameDB::WritePersistentDBTag();
    EXPECT_FALSE(GorbGameDB::IsPersistentDBTagDirty());
}

TEST_F(BrelNSSTest, ANewGameStampKeepsThePlayersRowsExceptOnTheDroppedObject) {
    Ship(FirstBuild());
    ASSERT_EQ(Launch().Completed, 1);
    GorbUserDB& user = *BrelNSS::UserDB();
    // The player: a cup spawned into the house, a spoon onto the table, the table's record and its area changed.
    ObjectSaveData cup = Object(3, 1, 0, 2203);
    user.Insert(cup);
    user.Insert(UserSpawnedObject{Id(3), "Items/Cup", UserSpawnedObjectPreset::BasicPreset, true});
    ObjectSaveData spoon = Object(6, 4, 0, 2206);
    user.Insert(spoon);
    user.Insert(UserSpawnedObject{Id(6), "Items/Spoon", UserSpawnedObjectPreset::None, true});
    ObjectSaveData table = Object(4);
    table.Data = {44};
    ASSERT_TRUE(user.Update(table));
    user.Update(Area(0, 4, 0, 77));
    ObjectSaveData chair = Object(2, 1, 0, 2201);
    // Moved away from 300, so that its return to the default location can be seen once its parent
    // is dropped.
    chair.LocationID = 900;
    ASSERT_TRUE(user.Update(chair));

    // The next build drops the house, adds a lamp, a second area on the table and a dog; its export numbered the
    // area rows anew.
    GameContent next;
    next.Objects = {Object(2, 0, 0, 2201), Object(4), Object(5), Object(7)};
    // The table's area had row number 2 in the first build and has 5 here. Matched by number it
    // would look new and be added twice, so the sync has to go by owner and index.
    next.Areas = {Area(5, 4, 0), Area(6, 4, 1)};
    next.Characters = {CharacterData{AnimalType::Cat, Id(5)}, CharacterData{AnimalType::Dog, Id(7)}};
    next.Version = DataVersion(1, 261000005);
    BrelNSS::CloseConnections();
    Ship(next);
    // The tag beside the copied game database still says 7, so the new code makes it dirty and the
    // launch fetches the shipped file again. Without this the launch would go on using the old
    // copy.
    GorbGameDB::SetBundleVersionCode("8");
    LogCapture log;
    ASSERT_EQ(Launch().Completed, 1);
    EXPECT_TRUE(log.Has("Database prepared")) << "a new code reads the shipped file again";
    // The three additions match the content rows the save lacks: object 7, the table's area with
    // index 1, and the dog.
    EXPECT_TRUE(log.Has(" ms on database syncing. 2-- 3++"));

    // Fetched anew, because the reference taken at the top belonged to the connection closed since
    // then.
    GorbUserDB& synced = *BrelNSS::UserDB();
    EXPECT_FALSE(synced.ObjectExists(Id(1))) << "the dropped house";
    EXPECT_FALSE(synced.ObjectExists(Id(3))) << "the cup spawned into it";
    EXPECT_FALSE(synced.Find<UserSpawnedObject>(Id(3).ToString()));
    EXPECT_FALSE(synced.FirstOrDefaultArea(Id(1), 0));
    const auto orphan = synced.FirstOrDefaultObject(Id(2));
    ASSERT_TRUE(orphan) << "the shipped chair in the house survives";
    EXPECT_EQ(orphan->ParentObjectID, BrelNSSConstants::OrphanObjectID);
    EXPECT_EQ(orphan->LocationID, 300) << "back in its default location";
    EXPECT_EQ(synced.FirstOrDefaultObject(Id(4))->Data, engine::Blob{44}) << "existing rows are never updated";
    // The player's 77 is kept, although the new build ships this area with data 0 under another
    // row number.
    EXPECT_EQ(synced.FirstOrDefaultArea(Id(4), 0)->Data, engine::Blob{77});
    EXPECT_TRUE(synced.ObjectExists(Id(6))) << "the spoon on the surviving table";
    EXPECT_TRUE(synced.ObjectExists(Id(7)));
    EXPECT_TRUE(synced.FirstOrDefaultArea(Id(4), 1));
    EXPECT_TRUE(synced.CharacterExists(AnimalType::Dog));
    EXPECT_EQ(synced.GetDataVersion()->ExportDataVersion, 261000005);

    // Another build with the same content under a new stamp adds nothing twice.
    next.Version = DataVersion(1, 261000105);
    BrelNSS::CloseConnections();
    Ship(next);
    GorbGameDB::SetBundleVersionCode("9");
    ASSERT_EQ(Launch().Completed, 1);
    EXPECT_TRUE(log.Has(" ms on database syncing. 0-- 0++"));
    std::map<std::pair<Guid, int>, int> areas;
    // Counts rows for each owner and index. A duplicate stored under another row number would show
    // as a 2, which a plain set of pairs would hide.
    for (const AreaSaveData& area : BrelNSS::UserDB()->AllAreas())
        ++areas[{area.ObjectID, area.AreaIndex}];
    EXPECT_EQ(areas, (std::map<std::pair<Guid, int>, int>{{{Id(4), 0}, 1}, {{Id(4), 1}, 1}}));
}

TEST_F(BrelNSSTest, ASyncThatFailsIsRolledBackAndReplacedByAFreshCopy) {
    Ship(FirstBuild());
    ASSERT_EQ(Launch().Completed, 1);
    // The trigger makes the save refuse any new character. The next build adds the dog, so its
    // sync is sure to fail on that insert. The trigger lives in the user file itself, so the fresh
    // copy that replaces the file does not have it and can hold the dog.
    BrelNSS::UserDB()->Conn->ExecuteScript(
        "create trigger Refuse before insert on CharacterData begin select raise(abort, 'refused'); end");
    BrelNSS::UserDB()->Insert(Object(9));
    BrelNSS::CloseConnections();
    GameContent next = FirstBuild();
    next.Characters.push_back(CharacterData{AnimalType::Dog, Id(4)});
    next.Version = DataVersion(1, 261000005);
    Ship(next);
    GorbGameDB::SetBundleVersionCode("8");

    LogCapture log;
    EXPECT_EQ(Launch().Completed, 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Exception caught when sync database"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Sync database failed, copy gameDB to userDB"));
    ASSERT_TRUE(BrelNSS::UserDB());
    EXPECT_FALSE(BrelNSS::UserDB()->ObjectExists(Id(9))) << "the save is the game database again";
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "The user database that did not update; it was moved to "));
    engine::Database kept(GorbUserDB::DBPath() + ".unreadable-1", engine::DatabaseMode::ReadOnly);
    engine::Statement count = kept.Query("select count(*) from ObjectSaveData");
    ASSERT_TRUE(count.Step());
    // Four shipped objects plus the player's object 9. The rows are those from before the failed
    // sync.
    EXPECT_EQ(count.Column(0).AsInt64(), 5) << "the old save is kept, with the player's object";
    EXPECT_TRUE(BrelNSS::UserDB()->CharacterExists(AnimalType::Dog));
    EXPECT_EQ(BrelNSS::UserDB()->GetDataVersion()->ExportDataVersion, 261000005);
}

TEST_F(BrelNSSTest, AUserFileThatIsNoDatabaseIsMovedAsideAndTheStartCompletes) {
    Ship(FirstBuild());
    std::filesystem::create_directories(_folder / "data/Gorb");
    const std::string garbage = "these bytes were never a database";
    engine::AtomicFile::Write(GorbUserDB::DBPath(), std::string_view(garbage));
    // The suffix 1 is taken on purpose, so the file moved aside now has to get 2 and must not
    // overwrite the earlier one.
    engine::AtomicFile::Write(GorbUserDB::DBPath() + ".unreadable-1", std::string_view("an earlier one"));

    LogCapture log;
    const LaunchOutcome outcome = Launch();
    EXPECT_EQ(outcome.Completed, 1);
    EXPECT_TRUE(outcome.Failures.empty());
    // A file that cannot be read as a database is reported the same way as one without a version
    // row.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "User database has no DataVersion, reset the data"));
    EXPECT_EQ(Bytes(GorbUserDB::DBPath() + ".unreadable-2"), garbage) << "kept, and the earlier one too";
    EXPECT_EQ(Bytes(GorbUserDB::DBPath() + ".unreadable-1"), "an earlier one");
    ASSERT_TRUE(BrelNSS::UserDB());
    EXPECT_EQ(BrelNSS::UserDB()->GetDataVersion()->ExportDataVersion, 254351407);
}

TEST_F(BrelNSSTest, AUserFileOfAnotherSchemaOrWithoutVersionIsReplaced) {
    // The first round gives the save DBVersion 2, where the game has 1; the second leaves it with
    // no version row. Object 9 marks the old save, so its absence afterwards proves the
    // replacement.
    for (const std::optional<DataVersion>& version : {std::optional(DataVersion(2, 1)), std::optional<DataVersion>()}) {
        Ship(FirstBuild());
        ASSERT_EQ(Launch().Completed, 1);
        BrelNSS::UserDB()->DeleteAll<DataVersion>();
        if (version) BrelNSS::UserDB()->InsertOrReplace(*version);
        BrelNSS::UserDB()->Insert(Object(9));
        BrelNSS::CloseConnections();
        EXPECT_EQ(Launch().Completed, 1);
        ASSERT_TRUE(BrelNSS::UserDB());
        EXPECT_FALSE(BrelNSS::UserDB()->ObjectExists(Id(9)));
        EXPECT_EQ(BrelNSS::UserDB()->GetDataVersion()->DBVersion, 1);
        BrelNSS::CloseConnections();
    }
}

TEST_F(BrelNSSTest, ALaunchThatCannotGoOnFailsClearlyAndNeverCompletes) {
    struct Case {
        const char* name;
        // When false, the game database is opened where it was shipped, without copying it to the
        // data folder first. That lets a case get past the copying step and fail later.
        bool copiesShippedFile;
        std::function<void(BrelNSSTest&)> arrange;
    };
    const std::vector<Case> cases{
        {"no shipped file to copy", true, [](BrelNSSTest&) {}},
        {"no game database for the first save", false, [](BrelNSSTest&) {}},
        {"a shipped file that is no database", false,
         [](BrelNSSTest& test) { engine::AtomicFile::Write(test.ShippedPath(), std::string_view("garbage")); }},
        {"a game database without version", false,
         [](BrelNSSTest& test) {
             GameContent game = FirstBuild();
             game.Version.reset();
             test.Ship(game);
             std::filesystem::create_directories(test._folder / "data/Gorb");
             std::filesystem::copy_file(test.ShippedPath(), GorbUserDB::DBPath());
             // The save gets a version of its own, so the only thing lacking is the version in the
             // game database.
             auto user = GorbUserDB::Connect();
             user->InsertOrReplace(DataVersion(1, 5));
         }},
        {"a save folder that is a file", false,
         [](BrelNSSTest& test) {
             test.Ship(FirstBuild());
             std::filesystem::create_directories(test._folder / "data");
             // A plain file with the folder's name keeps the save folder from being created.
             engine::AtomicFile::Write(test._folder / "data/Gorb", std::string_view("in the way"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from two empty folders, so nothing from the one before can help a
        // launch to succeed. The connections are closed at the end of the loop for the same
        // reason.
        std::filesystem::remove_all(_folder / "data");
        std::filesystem::remove_all(_folder / "content");
        std::filesystem::create_directories(_folder / "content");
        GorbGameDB::SetStreamingAssetsFolder(_folder / "content");
        GorbGameDB::CopiesShippedFile = c.copiesShippedFile;
        c.arrange(*this);
        LogCapture log;
        const LaunchOutcome outcome = Launch();
        EXPECT_EQ(outcome.Completed, 0);
        // Exactly one failure: none would mean that the launch timed out, two that it reported
        // twice.
        ASSERT_EQ(outcome.Failures.size(), 1u);
        EXPECT_FALSE(outcome.Failures[0].empty());
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "LaunchDatabase failed") || log.Has("Download DB failed"));
        EXPECT_FALSE(log.Has("LaunchDatabase completed"));
        BrelNSS::CloseConnections();
    }
}

TEST_F(BrelNSSTest, AFailingCopyIsReportedAndLeavesTheSaveAsItWas) {
    Ship(FirstBuild());
    ASSERT_EQ(Launch().Completed, 1);
    BrelNSS::UserDB()->Insert(Object(9));
    const std::string save = Bytes(GorbUserDB::DBPath());
    // The game database is gone from under the copy.
    GorbGameDB::CopiesShippedFile = false;
    // With copying off, the game database is looked up in the content folder, and this one does
    // not exist. The reset then has no source to copy from.
    GorbGameDB::SetStreamingAssetsFolder(_folder / "elsewhere");

    LogCapture log;
    EXPECT_FALSE(BrelNSS::ResetData(true));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "CopyDatabaseAndReopenConnection failed"));
    EXPECT_FALSE(log.Has("success"));
    // A failed reset leaves both connections closed, even though reopening was asked for. Code
    // that calls it has to check before using either database.
    EXPECT_FALSE(BrelNSS::GameDB());
    EXPECT_FALSE(BrelNSS::UserDB());
    EXPECT_TRUE(Bytes(GorbUserDB::DBPath()) == save);
    // The save is the only entry allowed here, which rules out a leftover journal or a moved-aside
    // copy as well as a temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(_folder / "data/Gorb"))
        EXPECT_EQ(entry.path().filename(), "GorbUserDB.db") << "no temporary file is left";
}

TEST_F(BrelNSSTest, ResetReplacesTheSaveAndDeleteRemovesIt) {
    Ship(FirstBuild());
    ASSERT_EQ(Launch().Completed, 1);
    BrelNSS::UserDB()->Insert(Object(9));
    // A journal left by a crash would be played into the fresh copy.
    BrelNSS::CloseConnections();
    engine::AtomicFile::Write(GorbUserDB::DBPath() + "-journal", std::string_view("stale"));

    LogCapture log;
    // With false the copy is made but nothing is reopened, so both databases are null after a
    // success too.
    EXPECT_TRUE(BrelNSS::ResetData(false));
    EXPECT_TRUE(log.Has("CopyDatabaseAndReopenConnection reconnect = False success"));
    EXPECT_FALSE(BrelNSS::GameDB());
    EXPECT_FALSE(BrelNSS::UserDB());
    EXPECT_FALSE(std::filesystem::exists(GorbUserDB::DBPath() + "-journal"));
    EXPECT_TRUE(BrelNSS::ResetData(true));
    ASSERT_TRUE(BrelNSS::UserDB());
    EXPECT_FALSE(BrelNSS::UserDB()->ObjectExists(Id(9)));

    BrelNSS::DeleteUserSaveData();
    EXPECT_FALSE(BrelNSS::UserDB());
    EXPECT_FALSE(std::filesystem::exists(GorbUserDB::DBPath()));
    EXPECT_EQ(Launch().Completed, 1) << "the next start makes a new save";
    EXPECT_TRUE(std::filesystem::exists(GorbUserDB::DBPath()));
}

// Looks are kept under the number of the AnimalType: CustomCharacter01 is 1000, and 1001 is built
// from its number in the same way. The cat has a record too, but it is no custom character and
// must not appear in the recoverable file.
TEST_F(BrelNSSTest, KeptLooksReturnToTheCustomCharactersThatHaveOne) {
    GameContent game = FirstBuild();
    game.Objects.push_back(Object(11));
    game.Objects.push_back(Object(12));
    game.Characters.push_back(CharacterData{AnimalType::CustomCharacter01, Id(11)});
    game.Characters.push_back(CharacterData{AnimalType(1001), Id(12)});
    Ship(game);
    ASSERT_EQ(Launch().Completed, 1);

    // Only the first custom character was ever customised; the cat's record is not a look.
    GorbUserDB& user = *BrelNSS::UserDB();
    user.Conn->Execute("update ObjectSaveData set Data = ? where ObjectID = ?",
                       {engine::Blob{0xa1}, Id(11).ToString()});
    GorbRecoverableDB::SyncFrom(user);
    {
        auto recoverable = GorbRecoverableDB::ConnectAsReadonly();
        ASSERT_TRUE(recoverable);
        EXPECT_EQ(recoverable->Find<CustomCharacterData>(1000)->Data, engine::Blob{0xa1});
        EXPECT_TRUE(recoverable->Find<CustomCharacterData>(1001)) << "every custom character is kept";
        EXPECT_FALSE(recoverable->Find<CustomCharacterData>(static_cast<int>(AnimalType::Cat)));
        // Closed before the writable connection opens. The inner block then lets go of that one as
        // well before the reset reads the file.
        recoverable->Close();
        auto writable = GorbRecoverableDB::Connect();
        // With its kept look removed, character 1001 has nothing to get back. Object 12 therefore
        // has to end with the shipped {12}, while object 11 gets 0xa1.
        writable->Delete<CustomCharacterData>(1001);
    }

    LogCapture log;
    BrelNSS::ResetUserSaveDataAndApplyRecoverableData();
    ASSERT_TRUE(BrelNSS::UserDB());
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "Exception caught"));
    EXPECT_EQ(BrelNSS::UserDB()->FirstOrDefaultObject(Id(11))->Data, engine::Blob{0xa1});
    EXPECT_EQ(BrelNSS::UserDB()->FirstOrDefaultObject(Id(12))->Data, engine::Blob{12}) << "its own look stays";

    // A record that does not decode costs the whole apply, as before.
    BrelNSS::UserDB()->Conn->Execute("update ObjectSaveData set Data = ? where ObjectID = ?",
                                     {engine::Blob{0xff}, Id(5).ToString()});
    BrelNSS::UserDB()->Conn->Execute("update ObjectSaveData set Data = ? where ObjectID = ?",
                                     {engine::Blob{0x01}, Id(11).ToString()});
    GorbRecoverableDB::ApplyTo(*BrelNSS::UserDB());
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Exception caught when apply data from recoverableDB to userDB"));
    EXPECT_EQ(BrelNSS::UserDB()->FirstOrDefaultObject(Id(11))->Data, engine::Blob{0x01});

    std::string name = "unset";
    const auto bytes = GorbRecoverableDB::ReadAsBytes(name);
    // The name is an output: it receives the file's path when there is a file, and is emptied when
    // there is none.
    EXPECT_EQ(name, GorbRecoverableDB::DBPath());
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(std::string(bytes->begin(), bytes->end()) == Bytes(GorbRecoverableDB::DBPath()));
}

TEST_F(BrelNSSTest, WithoutASideFileOrLooksNothingIsWritten) {
    Ship(FirstBuild());
    ASSERT_EQ(Launch().Completed, 1);
    std::string name = "unset";
    EXPECT_FALSE(GorbRecoverableDB::ReadAsBytes(name));
    EXPECT_EQ(name, "");
    const std::string save = Bytes(GorbUserDB::DBPath());
    // Applying without a recoverable file does nothing and, above all, does not create an empty
    // one.
    GorbRecoverableDB::ApplyTo(*BrelNSS::UserDB());
    EXPECT_FALSE(std::filesystem::exists(GorbRecoverableDB::DBPath()));
    ICharacterLooks::SetInstance(nullptr);
    GorbRecoverableDB::SyncFrom(*BrelNSS::UserDB());
    EXPECT_FALSE(std::filesystem::exists(GorbRecoverableDB::DBPath())) << "nothing to keep without the looks";
    EXPECT_TRUE(Bytes(GorbUserDB::DBPath()) == save);
}

TEST_F(BrelNSSTest, UserQueriesFindOrphanItemsAndRefuseMissingRows) {
    GameContent game = FirstBuild();
    // Inserted before object 22 but with default path length 30 against 10. The expected order 22,
    // 20 thus comes from the sort and not from the order of insertion.
    ObjectSaveData deep = Object(20, 0, 0, 2220);
    deep.DefaultPathLength = 30;
    ObjectSaveData elsewhere = Object(21, 0, 0, 2221);
    elsewhere.DefaultLocationID = 400;
    game.Objects.insert(game.Objects.end(), {deep, Object(22, 0, 0, 2222), elsewhere});
    Ship(game);
    ASSERT_EQ(Launch().Completed, 1);
    GorbUserDB& user = *BrelNSS::UserDB();
    std::vector<Guid> ids;
    for (const ObjectSaveData& row : user.AllOrphanObjectsInDefaultLocation(300))
        ids.push_back(row.ObjectID);
    // Not the held chair, not the house and table (no items), not the one from elsewhere; shallowest first.
    EXPECT_EQ(ids, (std::vector<Guid>{Id(22), Id(20)}));

    LogCapture log;
    // An update of a missing row inserts nothing: it logs an error and returns false. The area
    // version logs owner and index, here ending in /3.
    EXPECT_FALSE(user.Update(Object(99)));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Update ObjectSaveData failed " + Id(99).ToString()));
    user.Update(Area(0, 99, 3));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Update AreaSaveData failed " + Id(99).ToString() + "/3"));
    std::vector<Guid> nonSpawned;
    user.Insert(UserSpawnedObject{Id(22), "Items/Thing", UserSpawnedObjectPreset::None, true});
    for (const ObjectIDSaveData& row : user.AllNonUserSpawnedObjects())
        nonSpawned.push_back(row.ObjectID);
    EXPECT_THAT(nonSpawned, testing::Not(testing::Contains(Id(22))));
    EXPECT_THAT(nonSpawned, testing::Contains(Id(20)));
}

TEST_F(BrelNSSTest, TheExportKeepsOneRowACharacterAndAnAreaAndStampsTheFile) {
    engine::Application::SetIsPlaying(false);
    GorbGameDB::SetStreamingAssetsFolder(_folder / "export/out");
    auto db = GorbGameDB::Connect();
    ASSERT_TRUE(db) << "outside play the file and its folder are made";
    ObjectSaveData inHome = Object(1);
    inHome.LocationID = 1800;
    db->BrelDBBase::Insert(inHome);
    db->BrelDBBase::Insert(Object(2));

    LogCapture log;
    db->Insert(CharacterData{AnimalType::Cat, Id(1)}, 1800);
    // Exporting the same character on the same object again is accepted in silence. Only a
    // different object for the same character is an error, and then the first record stays.
    db->Insert(CharacterData{AnimalType::Cat, Id(1)}, 1800);
    EXPECT_FALSE(log.Has(engine::LogLevel::Error, "Animal"));
    db->Insert(CharacterData{AnimalType::Cat, Id(2)}, 300);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Animal Cat already exported in scene "));
    // The 1800 is the location of object 1, where the cat was first exported, while the guid is
    // that of the refused newcomer, object 2.
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "/1800. ObjectGuid = " + Id(2).ToString()));
    EXPECT_EQ(db->Find<CharacterData>(static_cast<int>(AnimalType::Cat))->ObjectID, Id(1));
    // Object 9 has no row in this database, so the dog's first record points at nothing. The error
    // has to name that object and not object 2.
    db->Insert(CharacterData{AnimalType::Dog, Id(9)}, 300);
    db->Insert(CharacterData{AnimalType::Dog, Id(2)}, 300);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "Character Dog has ObjectID " + Id(9).ToString() + " but no save data"));

    AreaSaveData area = Area(0, 1, 0, 5);
    db->InsertOrReplace(area);
    // The call writes the row's number back into its argument. A second area with the same owner
    // and index gets the same number and replaces the data, so one row is left.
    const int number = area.ID;
    EXPECT_GT(number, 0);
    AreaSaveData again = Area(0, 1, 0, 6);
    db->InsertOrReplace(again);
    EXPECT_EQ(again.ID, number);
    ASSERT_EQ(db->AllAreas().size(), 1u);
    EXPECT_EQ(db->AllAreas()[0].Data, engine::Blob{6});

    db->RenewDataVersion();
    db->RenewDataVersion();
    const auto version = db->GetDataVersion();
    ASSERT_TRUE(version);
    EXPECT_EQ(version->DBVersion, 1);
    EXPECT_GT(version->ExportDataVersion, 0);
    db->Close();
    EXPECT_TRUE(std::filesystem::exists(_folder / "export/out/GorbGameDB.db"));
}

} // namespace

namespace {

// A whole number from the environment, for the longer runs by hand.
unsigned EnvironmentNumber(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

// Every file beside the save that holds a moved-aside copy.
std::vector<std::string> AsideFiles(const std::string& path) {
    std::vector<std::string> files;
    const std::string prefix = std::filesystem::path(path).filename().string() + ".unreadable-";
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
        const std::string name = entry.path().filename().string();
        // Searching backwards from position 0 tests for the prefix at the start of the name.
        // Journals moved along with a file are skipped, so the count is one for each database.
        if (name.rfind(prefix, 0) == 0 && name.find("-journal") == std::string::npos)
            files.push_back(entry.path().string());
    }
    return files;
}

} // namespace

// Truncated and bit-flipped save files: each launch ends once, and the damaged bytes are never lost to a new save.
// GORB_DAMAGE_CASES and GORB_DAMAGE_SEED set the number of files and the seed.
TEST_F(BrelNSSTest, ADamagedSaveIsKeptAsItIsOrMovedAsideAndNeverWrittenOver) {
    Ship(FirstBuild());
    ASSERT_EQ(Launch().Completed, 1);
    // Enough rows for several pages of tables and indexes.
    BrelNSS::UserDB()->BeginTransaction();
    for (int n = 20; n < 220; ++n) {
        ObjectSaveData row = Object(n, n % 3 ? 1 : 0, n % 2);
        // Id keeps only the low eight bits of n, so the next byte takes the rest and the ids stay
        // distinct if the loop is taken past 255.
        row.ObjectID.Bytes[14] = static_cast<std::uint8_t>(n >> 8);
        // Between 40 and 89 bytes depending on n, for example 60 for n = 20, so the rows differ in
        // length as well as in content.
        row.Data.assign(40 + n % 50, static_cast<std::uint8_t>(n));
        BrelNSS::UserDB()->Insert(row);
    }
    BrelNSS::UserDB()->Commit();
    BrelNSS::CloseConnections();
    const std::string path = GorbUserDB::DBPath();
    const std::string whole = Bytes(path);
    // Also keeps the index limit of 4095 used below within the file.
    ASSERT_GT(whole.size(), 8192u);

    const unsigned cases = EnvironmentNumber("GORB_DAMAGE_CASES", 40);
    // A fixed seed repeats the same damage from run to run. The standard leaves the algorithm of
    // uniform_int_distribution open, so the cases can differ between standard libraries.
    std::mt19937 random(EnvironmentNumber("GORB_DAMAGE_SEED", 12));
    for (unsigned n = 0; n < cases; ++n) {
        std::string damaged = whole;
        // Cases 0, 3, 6 and so on are cut short, by at least one byte and possibly to nothing. The
        // others get between 1 and 16 flipped bits.
        if (n % 3 == 0) {
            damaged.resize(std::uniform_int_distribution<std::size_t>(0, whole.size() - 1)(random));
        } else {
            const int flips = std::uniform_int_distribution<int>(1, 16)(random);
            for (int flip = 0; flip < flips; ++flip) {
                // Half of them in the first page, where the header and the schema live.
                const std::size_t limit = flip % 2 ? 4095 : whole.size() - 1;
                const std::size_t at = std::uniform_int_distribution<std::size_t>(0, limit)(random);
                // Flips one bit. The same bit hit twice is whole again, so a case can end up
                // undamaged; the checks allow for that by accepting a save used as it is.
                damaged[at] = static_cast<char>(damaged[at] ^ (1 << std::uniform_int_distribution<int>(0, 7)(random)));
            }
        }
        // Clears what the previous case moved aside, so that a count of one below can only come
        // from this launch.
        for (const std::string& aside : AsideFiles(path))
            std::filesystem::remove(aside);
        engine::AtomicFile::Write(path, std::string_view(damaged));

        LogCapture log;
        const LaunchOutcome outcome = Launch();
        SCOPED_TRACE(testing::Message() << "case " << n << ", " << damaged.size() << " bytes");
        ASSERT_EQ(outcome.Completed + outcome.Failures.size(), 1u);
        const std::vector<std::string> asides = AsideFiles(path);
        // An empty file holds nothing to keep; opening it makes it a database with the tables and no version.
        const bool keptAside = asides.size() == 1 && (damaged.empty() || Bytes(asides.front()) == damaged);
        if (!outcome.Failures.empty()) {
            // Refused: the file is left for the player, untouched, and the reason names it.
            EXPECT_THAT(outcome.Failures.front(), HasSubstr(path));
            EXPECT_TRUE(Bytes(path) == damaged || keptAside);
        } else {
            ASSERT_TRUE(BrelNSS::UserDB());
            // Whichever way the launch completed, the save now in use must pass the damage check;
            // a damaged file may not stay open as the save.
            EXPECT_FALSE(DatabaseFiles::FindDamage(path));
            if (keptAside)
                EXPECT_TRUE(log.Has("was moved to"));
            else
                // Used as it is: the damage was where nothing reads it, or a changed stamp brought an update.
                EXPECT_TRUE(Bytes(path) == damaged || log.Has("on database syncing"));
        }
        BrelNSS::CloseConnections();
    }
}

// A save writes every object it walks; one whose row already holds the same must not be written again, and one that
// changed must be, whichever column changed.
TEST_F(BrelNSSTest, ASaveRewritesOnlyTheRowsThatChanged) {
    GameContent game = FirstBuild();
    game.Objects.push_back(Object(11));
    game.Characters.push_back(CharacterData{AnimalType::CustomCharacter01, Id(11)});
    Ship(game);
    ASSERT_EQ(Launch().Completed, 1);
    GorbUserDB& user = *BrelNSS::UserDB();
    // SQLite's total_changes counts rows inserted, updated or deleted since the connection was
    // opened, and only through that connection. It therefore has to be asked on the user's own
    // connection, and only differences between two readings mean anything.
    const auto rowsChanged = [&] {
        auto total = user.Conn->Query("select total_changes()");
        total.Step();
        return total.Column(0).AsInt64();
    };
    const auto writes = [&](auto&& save) {
        const std::int64_t before = rowsChanged();
        save();
        return rowsChanged() - before;
    };

    ObjectSaveData table = Object(4);
    EXPECT_EQ(writes([&] { EXPECT_TRUE(user.Update(table)); }), 0) << "as shipped";
    // The changes pile up on one row, so each step differs from the stored row in exactly one
    // column. A comparison that left out that column would report 0 writes instead of 1.
    for (const auto& [column, change] : std::vector<std::pair<std::string, std::function<void(ObjectSaveData&)>>>{
             {"Data", [](ObjectSaveData& row) { row.Data = {44}; }},
             {"LocationID", [](ObjectSaveData& row) { row.LocationID = 900; }},
             {"AreaIndex", [](ObjectSaveData& row) { row.AreaIndex = 2; }},
             {"ParentObjectID", [](ObjectSaveData& row) { row.ParentObjectID = Id(1); }},
         }) {
        change(table);
        EXPECT_EQ(writes([&] { EXPECT_TRUE(user.Update(table)); }), 1) << column;
        EXPECT_EQ(writes([&] { EXPECT_TRUE(user.Update(table)); }), 0) << column << " again";
    }
    const std::optional<ObjectSaveData> stored = user.FirstOrDefaultObject(Id(4));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Data, engine::Blob{44});
    EXPECT_EQ(stored->LocationID, 900);
    EXPECT_EQ(stored->AreaIndex, 2);
    EXPECT_EQ(stored->ParentObjectID, Id(1));

    // The argument has number 0 and the stored row has 2. The row number is thus not part of what
    // decides whether the area changed.
    EXPECT_EQ(writes([&] { user.Update(Area(0, 4, 0)); }), 0) << "an area as shipped";
    EXPECT_EQ(writes([&] { user.Update(Area(0, 4, 0, 77)); }), 1) << "a changed area";
    EXPECT_EQ(writes([&] { user.Update(Area(0, 4, 0, 77)); }), 0) << "the changed area again";
    EXPECT_EQ(user.FirstOrDefaultArea(Id(4), 0)->Data, engine::Blob{77});

    UserSpawnedObject cup{Id(3), "Items/Cup", UserSpawnedObjectPreset::None, true};
    EXPECT_EQ(writes([&] { user.Write(cup); }), 1) << "a new row";
    EXPECT_EQ(writes([&] { user.Write(cup); }), 0) << "the same row";
    cup.ResourcePath = "Items/Mug";
    EXPECT_EQ(writes([&] { user.Write(cup); }), 1) << "a changed row";
    std::vector<std::string> paths;
    // Reads the paths back directly: a single Items/Mug shows that the changed record replaced the
    // old one and did not add a second row.
    auto spawned =
        user.Conn->Query("select ResourcePath from UserSpawnedObject where ObjectID = ?", {Id(3).ToString()});
    while (spawned.Step())
        paths.push_back(spawned.Column(0).AsText());
    EXPECT_EQ(paths, std::vector<std::string>{"Items/Mug"});

    // The kept looks: a second keeping of the same looks leaves the file as it was.
    user.Conn->Execute("update ObjectSaveData set Data = ? where ObjectID = ?",
                       {engine::Blob{0xa1}, Id(11).ToString()});
    GorbRecoverableDB::SyncFrom(user);
    const std::string kept = Bytes(GorbRecoverableDB::DBPath());
    GorbRecoverableDB::SyncFrom(user);
    // SQLite bumps a counter in the file header when a write is committed, so identical bytes mean
    // that nothing was written, not merely that the rows are equal.
    EXPECT_TRUE(Bytes(GorbRecoverableDB::DBPath()) == kept);
    user.Conn->Execute("update ObjectSaveData set Data = ? where ObjectID = ?",
                       {engine::Blob{0xa2}, Id(11).ToString()});
    GorbRecoverableDB::SyncFrom(user);
    auto recoverable = GorbRecoverableDB::ConnectAsReadonly();
    ASSERT_TRUE(recoverable);
    EXPECT_EQ(recoverable->Find<CustomCharacterData>(1000)->Data, engine::Blob{0xa2});
    recoverable->Close();
}

// What the player made comes back in the order its rows were last written, which used to be the last save's walk,
// after every other row: a save that leaves unchanged rows alone must end with the table in that same order.
TEST_F(BrelNSSTest, RowsOfWhatThePlayerMadeEndInTheOrderOfTheLastSavesWalk) {
    Ship(FirstBuild());
    ASSERT_EQ(Launch().Completed, 1);
    GorbUserDB& user = *BrelNSS::UserDB();
    // Kept across the saves below, so a change made to one entry is carried into each later walk.
    std::map<int, ObjectSaveData> made;
    for (int n : {3, 6, 7})
        made[n] = Object(n, 1, 0, 2200 + n);
    const auto save = [&](std::vector<int> walk) {
        auto total = [&] {
            auto query = user.Conn->Query("select total_changes()");
            query.Step();
            return query.Column(0).AsInt64();
        };
        // Read before the transaction starts, so the result covers the writes of the walk and
        // whatever Finish adds.
        const std::int64_t before = total();
        user.BeginTransaction();
        SpawnedObjectRows rows(user);
        for (int n : walk)
            rows.Write(made[n]);
        // Comes after the last row of the walk and before the commit, so anything it still has to
        // write belongs to the same transaction.
        rows.Finish();
        user.Commit();
        return total() - before;
    };
    const auto tableOrder = [&] {
        std::vector<Guid> ids;
        // SQLite normally gives a new row a rowid one above the largest in the table, so this
        // order shows which rows were inserted last.
        auto query = user.Conn->Query("select ObjectID from ObjectSaveData order by rowid");
        while (query.Step())
            ids.push_back(*Guid::Parse(query.Column(0).AsText()));
        return ids;
    };
    const auto tail = [&](std::vector<int> expected) {
        const std::vector<Guid> all = tableOrder();
        std::vector<Guid> wanted;
        for (int n : expected)
            wanted.push_back(Id(n));
        // The length is checked first; a table shorter than the expected tail would otherwise put
        // the start of the comparison before its beginning.
        return all.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), all.end() - wanted.size());
    };
    const auto inArea = [&] {
        std::vector<Guid> ids;
        for (const UserObjectSaveData& row : user.ObjectsInArea(Id(1), 0))
            if (made.contains(row.ObjectID.Bytes[15])) ids.push_back(row.ObjectID);
        return ids;
    };

    EXPECT_GT(save({3, 6, 7}), 0);
    EXPECT_TRUE(tail({3, 6, 7}));
    EXPECT_EQ(save({3, 6, 7}), 0) << "nothing changed, nothing written";
    EXPECT_TRUE(tail({3, 6, 7}));

    made[6].Data = {66};
    // Inserting object 6 afresh on its own would leave the table ending 3, 7, 6. The rows walked
    // after it have to follow it again, so more than the one changed row may be written.
    save({3, 6, 7});
    EXPECT_TRUE(tail({3, 6, 7})) << "one changed in the middle";
    EXPECT_EQ(user.FirstOrDefaultObject(Id(6))->Data, engine::Blob{66});

    save({7, 3, 6});
    EXPECT_TRUE(tail({7, 3, 6})) << "the walk's order changed";
    // The query for the area has to give back the walk's order as well, not only the raw table.
    EXPECT_EQ(inArea(), (std::vector<Guid>{Id(7), Id(3), Id(6)}));

    // A row written meanwhile by something else: the walk's rows still end the table.
    user.Insert(Object(9, 4, 0, 2209));
    // The new row stands behind the three when this save begins. None of them has changed, yet
    // they must move behind it to give 9, 7, 3, 6.
    save({7, 3, 6});
    EXPECT_TRUE(tail({9, 7, 3, 6}));
    // Four shipped objects, three made by the walk and object 9.
    EXPECT_EQ(user.AllObjects().size(), 8u) << "no row twice";
}
