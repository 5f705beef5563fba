#include "platform/base/FileLock.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

TEST(FileLock, ANameTooLongForItsLockFilesMarksGetsAShortenedLockFileOfItsOwn)
{
    CScratchFolder folder;
    // 250 bytes, and the same in two-byte characters, where a cut could fall inside one.
    const std::string plain = std::string(246, 'H') + ".cav";
    std::string accented;
    for (int i = 0; i < 123; ++i)
        accented += "\xC3\xA9";
    accented += ".cav";
    for (const std::string& name : {plain, accented}) {
        const CString lockName = GetLockFileName(CString::FromUtf8(name));
        const std::string onDisk = lockName.ToUtf8();
        EXPECT_LE(onDisk.size(), 255u) << onDisk;
        EXPECT_TRUE(IsLockFileName(lockName)) << onDisk;
        EXPECT_EQ(CString::FromUtf8(onDisk).ToUtf8(), onDisk) << "a character was cut";
        // A name that differs only beyond the cut has a lock of its own.
        const std::string other = name.substr(0, name.size() - 5) + "X.cav";
        EXPECT_NE(lockName, GetLockFileName(CString::FromUtf8(other)));

        folder.Write(name, "x");
        CFileLock lock;
        ASSERT_EQ(EResult::acquired, lock.Acquire(folder.Path(name))) << lock.GetFailure();
        EXPECT_TRUE(std::filesystem::exists(folder / onDisk));
        EXPECT_FALSE(OtherProcessCanLock(folder.Path(name)));
    }
    EXPECT_EQ(GetLockFileName("Herd.cav"), ".Herd.cav.lock");
}

TEST(FileLock, WhatStandsAtTheLockFilesPlaceIsNeverFollowedAndTheLockIsRefused)
{
    CScratchFolder folder;
    folder.Write("Herd.cav", "x");
    folder.Write("elsewhere", "kept");
    const auto lockFile = folder / ".Herd.cav.lock";
    const struct
    {
        const char* m_what;
        void (*m_put)(const std::filesystem::path& at, const std::filesystem::path& elsewhere);
    } cases[] = {
        {"a link to a file", [](const auto& at, const auto& to) { std::filesystem::create_symlink(to, at); }},
        {"a dangling link",
         [](const auto& at, const auto& to) { std::filesystem::create_symlink(to.string() + ".new", at); }},
        {"a folder", [](const auto& at, const auto&) { std::filesystem::create_directory(at); }},
        {"a named pipe", [](const auto& at, const auto&) { ::mkfifo(at.c_str(), 0666); }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(lockFile);
        c.m_put(lockFile, folder / "elsewhere");
        CFileLock lock;
        EXPECT_EQ(EResult::unavailable, lock.Acquire(folder.Path("Herd.cav"))) << c.m_what;
        EXPECT_FALSE(lock.IsHeld()) << c.m_what;
        EXPECT_EQ(0, lock.GetFailureText(folder.Path("Herd.cav"))
                         .Find("Herd.cav cannot be opened for changes: something that is not a lock file "
                               "stands where its lock file .Herd.cav.lock goes"))
            << c.m_what;
        EXPECT_EQ(ReadBytes(folder.Path("elsewhere")), "kept") << c.m_what;
        EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere.new")) << c.m_what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lockFile))) << c.m_what;
    }
}

TEST(FileLock, AMissingFolderHasNothingToLockAndNothingIsMadeThere)
{
    CScratchFolder folder;
    folder.Write("file", "x");
    for (const char* name : {"missing/Herd.cav", "file/Herd.cav"}) {
        CFileLock lock;
        EXPECT_EQ(EResult::folderTakesNoFile, lock.Acquire(folder.Path(name))) << name;
        EXPECT_FALSE(lock.IsHeld()) << name;
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"file"});
}

TEST(FileLock, AnotherUsersLockFileThatMayNotBeReadRefusesTheLock)
{
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's file takes the superuser";
    CScratchFolder folder;
    folder.Write("Herd.cav", "x");
    folder.Write(".Herd.cav.lock", "");
    // Left by another user, whose copy of the program may or may not still be running.
    constexpr uid_t kOwner = 65534, kUser = 65533;
    ASSERT_EQ(0, ::chown((folder / ".Herd.cav.lock").c_str(), kOwner, kOwner));
    ASSERT_EQ(0, ::chmod((folder / ".Herd.cav.lock").c_str(), 0600));
    ASSERT_EQ(0, ::chmod(folder.Path().ToUtf8().c_str(), 0777));
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(2);
        CFileLock lock;
        const bool refused = lock.Acquire(folder.Path("Herd.cav")) == EResult::unavailable &&
                             lock.GetFailure() == EACCES &&
                             lock.GetFailureText(folder.Path("Herd.cav")).Find("may not be opened") > 0;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    struct stat info;
    ASSERT_EQ(0, ::stat((folder / ".Herd.cav.lock").c_str(), &info));
    EXPECT_EQ(kOwner, info.st_uid);
}

} // namespace
