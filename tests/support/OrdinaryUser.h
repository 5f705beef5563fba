#pragma once
// Test helper: checks that need an ordinary user, whom a folder's mode binds (a read-only folder takes no
// file from them; the superuser writes into every folder). When the test program runs as an ordinary user,
// the checks run in it. When it runs as the superuser, as continuous integration does, they run in a child
// of it made by fork() that has become the user `nobody`: a fork needs no path to the program, which may
// lie in a home of mode 700 that nobody cannot enter, as may the temporary folder and the build folder. So
// the child works in a fresh folder of its own in /tmp, with its home, settings and temporary files
// there too. Its failures are printed as it makes them, and fail the test.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `checks` with a folder of their own as an ordinary user: `ownFolder`, empty, when the program runs
// as one, else a folder of the user nobody's. Why the checks could not run (no user nobody, a failed
// fork); empty when they ran.
inline std::string RunAsOrdinaryUser(const std::filesystem::path& ownFolder,
                                     const std::function<void(const std::filesystem::path& folder)>& checks)
{
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
        checks(ownFolder);
        return std::string();
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return "the superuser runs these checks as the user nobody, whom this system does not have";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    std::string pattern = "/tmp/pellidor-ordinary-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return "no folder for the user nobody in /tmp: " + std::string(std::strerror(errno));
    const fs::path top = pattern;
    const fs::path folder = top / "folder";
    const fs::path user = top / "user";
    const std::vector<fs::path> made = {top,           folder,         user,        user / "config",
                                        user / "data", user / "cache", user / "tmp"};
    for (const fs::path& path : made)
        fs::create_directory(path);
    std::string why;
    for (const fs::path& given : made)
        if (why.empty() && ::chown(given.c_str(), uid, gid) != 0)
            why = "cannot give " + given.string() + " to the user nobody: " + std::strerror(errno);
    std::fflush(nullptr);
    const pid_t child = why.empty() ? ::fork() : -1;
    if (why.empty() && child < 0) why = "cannot fork: " + std::string(std::strerror(errno));
    if (child == 0) {
        ::setenv("HOME", user.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (user / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (user / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (user / "cache").c_str(), 1);
        ::setenv("TMPDIR", (user / "tmp").c_str(), 1);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0 || ::chdir(folder.c_str()) != 0) {
            std::fprintf(stderr, "cannot become the user nobody: %s\n", std::strerror(errno));
            std::_Exit(2);
        }
        // The child ends on its own should a check hang; the parent's time limit ends the parent.
        ::alarm(60);
        checks(folder);
        std::fflush(nullptr);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        EXPECT_TRUE(passed) << "the checks run as the user nobody failed (above): "
                            << (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                                  : "signal " + std::to_string(WTERMSIG(status)));
    }
    std::error_code ignored;
    fs::remove_all(top, ignored);
    return why;
}
