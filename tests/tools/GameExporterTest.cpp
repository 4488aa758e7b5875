/*
 * Exports the kitchen fixture and altered copies of it, then checks the rows, the stamp and the
 * scene file that come out, and that bad content makes the export fail. Export wraps one exporter
 * run, Read loads a written file whole and Count takes a single number from the database. Cases
 * that alter content first copy the fixture into a temporary folder and edit the copy's JSON as
 * text, so the source tree stays as it is.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/storage/Database.h"
#include "engine/storage/TemporaryFolder.h"
#include "export/GameExporter.h"
#include "support/SourceFolder.h"

namespace {

using gorb::exporter::ExportOptions;
using gorb::exporter::ExportResult;
using gorb::exporter::GameExporter;

std::string Kitchen() {
    return ::test::SourceFolder() + "/tests/fixtures/content/kitchen";
}

ExportResult Export(const std::vector<std::filesystem::path>& folders, const std::string& output) {
    ExportOptions options;
    options.ContentFolders = folders;
    options.OutputFolder = output;
    return GameExporter::Run(options);
}

// Gives an empty string when the file cannot be opened, so a missing file shows up in the caller's
// comparison and not as an exception.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The query has to yield a row with a whole number in its first column. Step comes before Column
// because it is what fetches that row.
long long Count(engine::Database& db, std::string_view sql) {
    engine::Statement statement = db.Query(sql);
    statement.Step();
    return statement.Column(0).AsInt64();
}

TEST(GameExporterTest, WritesEverySavedObjectAndAreaWithAStampThatFollowsTheRows) {
    ::test::TemporaryFolder first, second;
    const ExportResult exported = Export({Kitchen()}, first.Path());
    ASSERT_TRUE(exported.Succeeded()) << testing::PrintToString(exported.Errors);
    EXPECT_EQ(exported.ObjectRows, 4) << "table, plate, cake and cup; the root is not marked for saving";
    EXPECT_EQ(exported.AreaRows, 2) << "the table's top and the plate's top";

    engine::Database db(first / GameExporter::DatabaseFileName, engine::DatabaseMode::ReadOnly);
    EXPECT_EQ(Count(db, "select count(*) from ObjectSaveData where ItemID >= 1"), 3);
    EXPECT_EQ(Count(db, "select max(AreaIndex) from ObjectSaveData"), 0)
        << "the table's plain area before its top does not count";
    EXPECT_EQ(Count(db, "select DefaultPathLength from ObjectSaveData where ItemID = 101"), 30)
        << "the cake lies three steps below the root";
    // SQLite names the indexes it makes for itself with a `sqlite` prefix; leaving those out
    // counts only the ones declared by the export.
    EXPECT_EQ(Count(db, "select count(*) from sqlite_master where type = 'index' and name not like 'sqlite%'"), 5);
    EXPECT_EQ(Count(db, "select ExportDataVersion from DataVersion where DBVersion = 1"), exported.Stamp);
    // The comparison is exact: the file holds the digits of the stamp and nothing else, not even a
    // line end.
    EXPECT_EQ(Read(first / GameExporter::BundleVersionCodeFileName), std::to_string(exported.Stamp));

    const std::string scene = Read(first / "scenes/Kitchen.json");
    EXPECT_EQ(scene.find("GameItems"), std::string::npos) << "shipped items live only as rows";
    // Also backs up the check before it: a scene file that could not be read would be empty, and
    // "GameItems" would be absent from it too.
    EXPECT_NE(scene.find("\"Table\""), std::string::npos);

    // Goes to a folder of its own, so the equal stamp cannot come from files the first run left
    // behind.
    const ExportResult again = Export({Kitchen()}, second.Path());
    ASSERT_TRUE(again.Succeeded());
    EXPECT_EQ(again.Stamp, exported.Stamp) << "unchanged content keeps its stamp and bundle version code";

    // The cup moved: another stamp, so the new content reaches players' databases.
    ::test::TemporaryFolder changed, third;
    std::filesystem::copy(Kitchen(), changed / "kitchen", std::filesystem::copy_options::recursive);
    std::string text = Read(changed / "kitchen/scenes/Kitchen.json");
    // Old and new text are both 14 characters long. If the fixture's position changes, find
    // returns npos and replace throws, so the test cannot pass on an unaltered copy.
    text.replace(text.find("[0.8, 0.25, 0]"), 14, "[0.9, 0.25, 0]");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // next export reads it.
    std::ofstream(changed / "kitchen/scenes/Kitchen.json") << text;
    const ExportResult moved = Export({changed / "kitchen"}, third.Path());
    ASSERT_TRUE(moved.Succeeded()) << moved.Errors.front();
    EXPECT_NE(moved.Stamp, exported.Stamp);
}

TEST(GameExporterTest, AShippedItemWhoseIdNamesNoTemplateFailsTheExport) {
    // The cake's template says it is a wearable: the game could never make it again from its row.
    ::test::TemporaryFolder changed, output;
    std::filesystem::copy(Kitchen(), changed / "kitchen", std::filesystem::copy_options::recursive);
    const std::filesystem::path food = changed / "kitchen/templates/GameItems/Shared/Food.json";
    std::string text = Read(food);
    text.replace(text.find("\"itemId\": 101"), 14, "\"itemId\": 301");
    std::ofstream(food) << text;
    const ExportResult exported = Export({changed / "kitchen"}, output / "out");
    ASSERT_FALSE(exported.Succeeded());
    // One message has to name both the id and the template folder; other errors may stand beside
    // it.
    EXPECT_TRUE(std::any_of(exported.Errors.begin(), exported.Errors.end(), [](const std::string& error) {
        return error.find("301") != std::string::npos &&
               error.find("templates/GameItems/Shared/Wearable") != std::string::npos;
    })) << testing::PrintToString(exported.Errors);
}

TEST(GameExporterTest, AContentErrorFailsTheExportAndWritesNothing) {
    ::test::TemporaryFolder output;
    // The shared fixtures hold a template with an unknown component on purpose.
    const ExportResult exported = Export({::test::SourceFolder() + "/tests/fixtures/content"}, output / "out");
    EXPECT_FALSE(exported.Succeeded());
    // `out` lies below the temporary folder, which exists already, so only this path can show that
    // nothing was written.
    EXPECT_FALSE(std::filesystem::exists(output / "out"));
}

} // namespace
