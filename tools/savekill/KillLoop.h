#pragma once
// The kill-during-save loop: a child process opens a generated database, changes records and saves;
// the parent kills it with SIGKILL inside the save, after a random number of the changes the save makes
// to the disk (the child reports each one as it is made), then opens the database and checks
// that it equals, record by record, the state before or the state after that save, that its previous
// versions open, and that nothing but the temporary file is left beside them; then a save that runs to
// its end must keep as its versions 1 and 2 the database as it found it and the version before that,
// each once, and leave nothing of the killed save behind.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CKillLoopOptions
{
    // The folder is made when missing; the database in it is generated when missing.
    std::string folder;
    int animals = 2000;
    int kills = 5;
    std::uint32_t seed = 1;
    // Told one line after each kill, when given.
    std::function<void(const std::string&)> progress;
};

// Where in the save a kill fell, by the changes the save had made to the disk when it died.
enum EKillLanding
{
    kKilledBeforeAnyChange,
    kKilledWritingTheNewFile, // leftovers removed, the new file made and written, not yet flushed
    kKilledRotatingVersions,  // the new file flushed; previous versions renamed and linked
    kKilledBeforeFolderFlush, // the new file renamed into place, the folder not yet flushed
    kKilledAfterFolderFlush,  // tidying up after the folder flush
    kKilledAfterTheSaveEnded, // the kill came too late
    kKillLandingCount
};
const char* KillLandingName(int landing);

struct CKillLoopResult
{
    // The median of the saves timed without a kill, in seconds, and the changes each made to the disk.
    double saveSeconds = 0;
    int saveChanges = 0;
    int kills = 0;
    // What the database held after each kill.
    int before = 0;
    int after = 0;
    // How many kills fell in each part of the save.
    int landed[kKillLandingCount] = {};
    // One line for every check that failed.
    std::vector<std::string> failures;
};

// Raises nothing: a database that does not open is a failure of the check.
CKillLoopResult RunKillLoop(const CKillLoopOptions& options);
