#include "platform/base/FileLock.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using EResult = CFileLock::EResult;

// Whether another process can take the lock of path now.
bool OtherProcessCanLock(const CString& path)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        CFileLock lock;
        ::_exit(lock.Acquire(path) == EResult::acquired ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileLock, HoldersInOneProcessShareTheLockAndTheLastRemovesTheLockFile)
{
    CScratchFolder folder;
    const CString herd = folder.Path("Herd.cav");
    folder.Write("Herd.cav", "x");
    std::filesystem::create_symlink(folder / "Herd.cav", folder / "Link.cav");
    {
        CFileLock first, second;
        ASSERT_EQ(EResult::acquired, first.Acquire(herd));
        // A link names the same file, and so the same lock.
        ASSERT_EQ(EResult::acquired, second.Acquire(folder.Path("Link.cav")));
        EXPECT_TRUE(second.Locks(herd));
        EXPECT_FALSE(OtherProcessCanLock(herd));
        first.Release();
        EXPECT_FALSE(OtherProcessCanLock(herd));
        EXPECT_TRUE(IsLockFileName(CString::FromUtf8(".Herd.cav.lock")));
        EXPECT_TRUE(std::filesystem::exists(folder / ".Herd.cav.lock"));
        CFileLock moved = std::move(second);
        EXPECT_FALSE(second.IsHeld());
        EXPECT_TRUE(moved.IsHeld());
    }
    EXPECT_FALSE(std::filesystem::exists(folder / ".Herd.cav.lock"));
    EXPECT_TRUE(OtherProcessCanLock(herd));
}

TEST(FileLock, ALockFileRemovedByOthersIsNeitherSharedNorRemovedAgain)
{
    CScratchFolder folder;
    const CString herd = folder.Path("Herd.cav");
    CFileLock lock;
    ASSERT_EQ(EResult::acquired, lock.Acquire(herd));
    std::filesystem::remove(folder / ".Herd.cav.lock");
    // Another process now locks a new lock file; giving up ours leaves it alone.
    int locked[2];
    ASSERT_EQ(0, ::pipe(locked));
    const pid_t pid = ::fork();
    if (pid == 0) {
        CFileLock other;
        if (other.Acquire(herd) != EResult::acquired) ::_exit(1);
        (void)!::write(locked[1], "l", 1);
        ::pause();
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(1, ::read(locked[0], &signal, 1));
    ::close(locked[0]);
    ::close(locked[1]);
    lock.Release();
    EXPECT_TRUE(std::filesystem::exists(folder / ".Herd.cav.lock"));
    EXPECT_EQ(EResult::heldElsewhere, lock.Acquire(herd));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

} // namespace
