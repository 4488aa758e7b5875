/*
 * Checks that a file is replaced as a whole or not at all, that an abandoned replacement is
 * cleaned up, and that errors name the path. New content gathers in a temporary file, and the
 * target keeps its old content until the replacement completes.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::AtomicFile;

namespace {

// Runs `body` in a child process that dies without unwinding, as a crash or power cut would.
template <typename Body>
void CrashAfter(Body body) {
    // The child has its own memory but shares the file system, so the parent can read what it left
    // on disk.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        // Returning instead would let the child carry on with the rest of the test run.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST(AtomicFile, ACrashBeforeTheRenameLeavesTheOldContent) {
    test::TemporaryFolder folder;
    const std::string path = folder / "save.json";
    AtomicFile::Write(path, std::string_view("old"));

    CrashAfter([&] {
        AtomicFile file(path);
        file.Append(Bytes("new and longer"));
    });
    EXPECT_EQ(AtomicFile::Read(path), "old");

    // The same crash in the middle of writing.
    CrashAfter([&] {
        AtomicFile file(path);
        file.Append(Bytes("half"));
    });
    EXPECT_EQ(AtomicFile::Read(path), "old");

    AtomicFile::Write(path, std::string_view("new"));
    EXPECT_EQ(AtomicFile::Read(path), "new");
}

TEST(AtomicFile, AnAbandonedReplacementLeavesNothingBehind) {
    test::TemporaryFolder folder;
    const std::string path = folder / "prefs.json";
    AtomicFile::Write(path, std::string_view("kept"), 0600);
    {
        AtomicFile file(path);
        file.Append(Bytes("dropped"));
        // The temporary file exists while the object lives; leaving this block destroys the object
        // and removes the file.
        EXPECT_TRUE(std::filesystem::exists(file.TemporaryPath()));
    }
    EXPECT_EQ(AtomicFile::Read(path), "kept");
    // Counts the folder's entries: prefs.json alone may remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(AtomicFile, FailuresNameThePath) {
    test::TemporaryFolder folder;
    const std::string path = folder / "missing/folder/file";
    try {
        AtomicFile::Write(path, std::string_view("x"));
        FAIL() << "wrote into a missing folder";
    } catch (const engine::StorageError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    // A file that does not exist is an ordinary answer, an empty optional, while a path that
    // cannot be read as a file, such as a folder, throws.
    EXPECT_EQ(AtomicFile::Read(folder / "absent"), std::nullopt);
    EXPECT_THROW(AtomicFile::Read(folder.Path()), engine::StorageError);
}
