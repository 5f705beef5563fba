#pragma once
// Test helper: makes a folder of the test's own one that takes no new file, for the life of the object,
// by taking away its write right. That binds an ordinary user only: a test of it run by the superuser runs
// its checks as one (tests/support/OrdinaryUser.h).

#include <filesystem>

class CReadOnlyFolder
{
public:
    explicit CReadOnlyFolder(const std::filesystem::path& folder) : m_folder(folder)
    {
        std::filesystem::permissions(m_folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    ~CReadOnlyFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    }
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

private:
    std::filesystem::path m_folder;
};
