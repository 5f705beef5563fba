#pragma once
// The kill-during-save loop: a child process opens a generated database, changes records and saves;
// the parent kills it with SIGKILL at a random moment of the save, then opens the database and checks
// that it equals, record by record, the state before or the state after that save, that its previous
// versions open, and that nothing but the temporary file is left beside them.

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

struct CKillLoopResult
{
    // The median of the saves timed without a kill, in seconds; the kills fall within this span.
    double saveSeconds = 0;
    int kills = 0;
    // What the database held after each kill.
    int before = 0;
    int after = 0;
    // Kills that came after the child had finished its save.
    int lateKills = 0;
    // One line for every check that failed.
    std::vector<std::string> failures;
};

// Raises nothing: a database that does not open is a failure of the check.
CKillLoopResult RunKillLoop(const CKillLoopOptions& options);
