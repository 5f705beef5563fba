#pragma once
// Test helpers: a fresh folder of the test's own, unique to the process and the test, deleted with
// everything in it when the test ends, and small file helpers.

#include "platform/base/String.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>

class CScratchFolder
{
public:
    // In the temporary folder, or in `parent` where a test needs a folder of a path's length it can count
    // on whatever the checkout's.
    explicit CScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path())
    {
        std::string pattern = (parent / "pellidor-test-XXXXXX").string();
        // Without a folder of its own a test would write its files into the root folder.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make the scratch folder " + pattern);
        m_path = pattern;
    }
    ~CScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    // The folder itself, or a path inside it.
    CString Path(const std::string& name = std::string()) const
    {
        return CString::FromUtf8(name.empty() ? m_path : m_path + "/" + name);
    }
    // The folder itself for the standard library's file calls.
    std::filesystem::path Folder() const { return m_path; }
    // A path inside the folder for the standard library's file calls.
    std::filesystem::path operator/(const std::filesystem::path& name) const
    {
        return std::filesystem::path(m_path) / name;
    }
    // Deletes everything in the folder, leaving it empty for a fresh start within one test.
    void Clear() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            std::filesystem::remove_all(entry.path());
    }
    // The names of everything in the folder, sorted: a stray file shows here.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes the bytes to a file inside the folder and returns its path.
    CString Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_path + "/" + name, std::ios::binary) << bytes;
        return Path(name);
    }
    // A FIFO inside the folder that nobody writes or reads: an open of it that waits, waits for ever.
    CString Pipe(const std::string& name) const
    {
        if (::mkfifo((m_path + "/" + name).c_str(), 0600) != 0)
            throw std::runtime_error("cannot make " + name);
        return Path(name);
    }

    // A character device node inside the folder of the same kind as the system's node `like`
    // ("/dev/null", "/dev/zero", "/dev/full"), so that a save onto such a node is tried on a copy and
    // never on the system's own; empty where the process may not make device nodes.
    CString CharacterDevice(const std::string& name, const char* like) const
    {
        struct stat system;
        if (::stat(like, &system) != 0 || !S_ISCHR(system.st_mode)) return CString();
        if (::mknod((m_path + "/" + name).c_str(), S_IFCHR | 0666, system.st_rdev) != 0) return CString();
        return Path(name);
    }

private:
    std::string m_path;
};

inline std::string ReadBytes(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool PathExists(const CString& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path.ToUtf8(), ignored));
}
