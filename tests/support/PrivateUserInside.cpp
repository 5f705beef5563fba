#include "tests/support/PrivateUserInside.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The variables that name the private user's folders (pellidor_private_user and the settings folder of
// pellidor_test_run).
constexpr const char* kUserVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                          "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR",
                                          "CUPS_SERVER",    "CUPS_SERVERROOT", "PELLIDOR_CONFIG_HOME"};

} // namespace

std::string MovePrivateUserWhereAsked()
{
    const char* users = std::getenv("PELLIDOR_TEST_USERS");
    const char* build = std::getenv("PELLIDOR_TEST_BUILD");
    if (!users || !*users || !build || !*build) return std::string();
    const std::string from = std::string(build) + "/";
    for (const char* name : kUserVariables) {
        const char* value = std::getenv(name);
        if (!value || std::strncmp(value, from.data(), from.size()) != 0) continue;
        const std::string moved = std::string(users) + "/" + (value + from.size());
        // The folders CMake made for the user (the home, the print system's, the runtime folder open to
        // the user alone) are made again; the others, as the user's programs make them.
        std::error_code error;
        const std::filesystem::file_status made = std::filesystem::status(value, error);
        if (std::filesystem::is_directory(made)) {
            std::filesystem::create_directories(moved, error);
            if (!error) std::filesystem::permissions(moved, made.permissions(), error);
            if (error) return "cannot make the private user's folder " + moved + ": " + error.message();
        }
        ::setenv(name, moved.c_str(), 1);
    }
    return std::string();
}
