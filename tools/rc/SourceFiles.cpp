/*
 * Finds a named file by trying candidate paths in order through the FileReader, and the first one
 * that can be read wins. Its path goes to the caller, who can pass it back as the starting point
 * for names inside that file.
 */
#include "tools/rc/SourceFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rc {

namespace {

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty() || name.starts_with('/')) return name;
    return folder + "/" + name;
}

} // namespace

FileReader DiskFileReader()
{
    return [](const std::string& path, std::string& contents) {
        std::error_code error;
        // Refuses folders, and the error argument keeps a failing lookup from throwing.
        if (!std::filesystem::is_regular_file(path, error)) return false;
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::ostringstream buffer;
        buffer << in.rdbuf();
        // An empty file sets the fail bit of buffer, not the bad bit of in, so it counts as read,
        // with empty contents.
        if (in.bad()) return false;
        contents = std::move(buffer).str();
        return true;
    };
}

CSourceFiles::CSourceFiles(FileReader reader, std::vector<std::string> includeDirs)
    : m_reader(std::move(reader)), m_includeDirs(std::move(includeDirs))
{
}

bool CSourceFiles::Open(const std::string& name, const std::string& from, std::string& path,
                        std::string& contents)
{
    std::vector<std::string> candidates;
    if (name.starts_with('/'))
        candidates.push_back(name);
    else {
        // From "res/app.rc", the name "a.ico" is first tried as "res/a.ico".
        candidates.push_back(from.empty() ? name : Join(FolderOf(from), name));
        for (const std::string& folder : m_includeDirs)
            candidates.push_back(Join(folder, name));
    }
    for (const std::string& candidate : candidates) {
        if (m_reader(candidate, contents)) {
            path = candidate;
            // A file opened several times is listed once, in the order of first use.
            if (std::find(m_dependencies.begin(), m_dependencies.end(), path) == m_dependencies.end())
                m_dependencies.push_back(path);
            return true;
        }
    }
    return false;
}

} // namespace rc
