#pragma once
// Test helpers: an operation run in a child process killed right after a given change it makes to the
// file system, so that a test finds the database folder as a crash at that moment leaves it; and what
// the next save must make of the previous versions then.

#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "platform/base/ReplacementFile.h"
#include "tests/support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

// Runs the operation in a forked child that ends at once, cleaning nothing up, as soon as it has
// made its changes-th change to the file system (never, when changes is 0), or when the operation
// ends. The number of changes the child made; -1 when it could not be run.
inline int RunKilledAfterChanges(int changes, const std::function<void()>& operation)
{
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        int made = 0;
        const auto end = [&] {
            (void)!::write(pipe[1], &made, sizeof made);
            ::_exit(0);
        };
        RecordFileChangesForTests([&](const CFileChange&) {
            if (++made == changes) end();
        });
        try {
            operation();
        } catch (...) {
        }
        end();
    }
    ::close(pipe[1]);
    int made = -1;
    if (child < 0 || ::read(pipe[0], &made, sizeof made) != sizeof made) made = -1;
    ::close(pipe[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return made;
}

// The files of a folder by name, with their bytes; lock files, which a killed process may leave and
// the database's document may hold, are left out.
using CFolderFiles = std::map<std::string, std::string>;

inline CFolderFiles ReadFolderFiles(const std::filesystem::path& folder)
{
    CFolderFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (!IsLockFileName(CString::FromUtf8(name)))
            files[name] = ReadBytes(CString::FromUtf8(entry.path().string()));
    }
    return files;
}

// Makes the folder hold the files, every other file but the lock files removed.
inline void PutFolderFiles(const std::filesystem::path& folder, const CFolderFiles& files)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (!IsLockFileName(CString::FromUtf8(entry.path().filename().string())))
            std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : files)
        std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The files but the new files that saves of the database at path began (which only its next save
// removes).
inline CFolderFiles WithoutNewFilesOfSaves(CFolderFiles files, const CString& path)
{
    for (auto it = files.begin(); it != files.end();)
        it = IsReplacementFileOf(path, CString::FromUtf8(it->first)) ? files.erase(it) : std::next(it);
    return files;
}

// Adds to `after` the versions of the files `before` above the `versions` a save keeps, which no save
// or open of the database moves (left from when it kept more).
inline void KeepVersionsBeyond(CFolderFiles& after, const CFolderFiles& before, const std::string& database,
                               int versions)
{
    const std::string stem = database.substr(0, database.size() - 1);
    for (int k = versions + 1; k <= 9; ++k) {
        const std::string version = stem + char('0' + k);
        if (before.count(version)) after[version] = before.at(version);
    }
}

// What opening the database must leave of the files after an operation that began on the files
// `before` was killed: where the operation had replaced the database, found, its versions as it
// moved them up (the database before it as version 1); else the files before it.
inline CFolderFiles FilesAfterTheOpen(const CFolderFiles& before, const std::string& database, int versions,
                                      const std::string& found)
{
    if (found == before.at(database)) return before;
    const std::string stem = database.substr(0, database.size() - 1);
    const auto version = [&](int k) { return stem + char('0' + k); };
    CFolderFiles after = {{database, found}, {version(1), before.at(database)}};
    for (int k = 2; k <= versions; ++k)
        if (before.count(version(k - 1))) after[version(k)] = before.at(version(k - 1));
    KeepVersionsBeyond(after, before, database, versions);
    return after;
}

// What a save keeping `versions` previous versions must leave after an operation that began on the
// files `before` (the database and some of its versions) was killed: the database as the save wrote
// it, version 1 the database as the save found it, and the versions before the killed operation each
// moved up by one, or by two where that operation had already replaced the database and so kept the
// database before it as version 1. Each once, and nothing else.
inline CFolderFiles FilesAfterTheNextSave(const CFolderFiles& before, const std::string& database,
                                          int versions, const std::string& found, const std::string& saved)
{
    const std::string stem = database.substr(0, database.size() - 1);
    const auto version = [&](int k) { return stem + char('0' + k); };
    // The files that move up, newest first; an empty name stands for a version that was missing.
    std::vector<std::string> older;
    if (found != before.at(database)) older.push_back(database);
    for (int k = 1; k < versions; ++k)
        older.push_back(before.count(version(k)) ? version(k) : std::string());
    CFolderFiles after = {{database, saved}, {version(1), found}};
    for (int k = 2; k <= versions; ++k)
        if (!older[size_t(k - 2)].empty()) after[version(k)] = before.at(older[size_t(k - 2)]);
    KeepVersionsBeyond(after, before, database, versions);
    return after;
}
