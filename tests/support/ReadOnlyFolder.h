#pragma once
// Test helper: makes a folder of the test's own one that takes no new file, for the life of the object.
// An ordinary user loses the folder's write right; the superuser, whom no right stops, sees the
// folder through a read-only bind mount in a mount namespace of the calling thread's own, so that
// nothing outside the test changes. Why not, when it cannot be done, for the test to skip with.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

class CReadOnlyFolder
{
public:
    explicit CReadOnlyFolder(const std::filesystem::path& folder) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            std::filesystem::permissions(m_folder, std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::owner_exec);
            return;
        }
        const char* path = m_folder.c_str();
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(path, path, nullptr, MS_BIND, nullptr) != 0) {
            m_strWhyNot = std::string("no private read-only mount here: ") + std::strerror(errno);
            return;
        }
        m_bMounted = true;
        if (::mount(nullptr, path, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            m_strWhyNot = std::string("no read-only remount here: ") + std::strerror(errno);
    }
    ~CReadOnlyFolder()
    {
        if (m_bMounted) ::umount2(m_folder.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all, ignored);
    }
    CReadOnlyFolder(const CReadOnlyFolder&) = delete;
    CReadOnlyFolder& operator=(const CReadOnlyFolder&) = delete;

    // Empty when the folder takes no new file.
    const std::string& WhyNot() const { return m_strWhyNot; }

private:
    std::filesystem::path m_folder;
    bool m_bMounted = false;
    std::string m_strWhyNot;
};
