/*
 * Checks that a data folder has one holder at a time, within a process and across processes, and
 * how the default folder is chosen and created.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderInUse.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::DataFolder;
using engine::DataFolderLock;

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TemporaryFolder folder;
    // The optional lets the test release the lock at a chosen moment, through reset below.
    std::optional<DataFolderLock> first(std::in_place, folder.Path());
    EXPECT_THROW(DataFolderLock second(folder.Path()), engine::DataFolderInUse);

    // Another process is refused as well.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            DataFolderLock other(folder.Path());
            // The exit code carries the outcome to the parent: 0 if the lock was taken, 3 if
            // refused. _exit also skips the destructor of the child's inherited copy of the first
            // lock.
            _exit(0);
        } catch (const engine::DataFolderInUse&) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 3);

    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(folder.Path()));
}

TEST(DataFolder, FollowsXdgDataHomeElseTheHomeFolder) {
    setenv("XDG_DATA_HOME", "/data/home", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataFolder::Default(), "/data/home/gorb");
    // A relative path counts as unset, so the home folder is used.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataFolder::Default(), "/home/player/.local/share/gorb");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::Default(), "/home/player/.local/share/gorb");

    test::TemporaryFolder folder;
    // Neither level exists yet, so Ensure has to create both.
    const std::string made = folder / "a/b";
    EXPECT_EQ(DataFolder::Ensure(made), made);
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}
