#pragma once
// Finding and reading the files a script names (includes, data files), and remembering them for the
// build's dependency file.

#include <functional>
#include <string>
#include <vector>

namespace rc {

// Reads a whole file; false when it cannot be read. Tests give one that reads from memory.
using FileReader = std::function<bool(const std::string& path, std::string& contents)>;

FileReader DiskFileReader();

class CSourceFiles
{
public:
    CSourceFiles(FileReader reader, std::vector<std::string> includeDirs);

    // Looks for `name` in the folder of the file `from` (when given), then in the include folders; on
    // success fills the path found and the contents and records the path as a dependency.
    bool Open(const std::string& name, const std::string& from, std::string& path, std::string& contents);

    const std::vector<std::string>& GetDependencies() const { return m_dependencies; }

private:
    FileReader m_reader;
    std::vector<std::string> m_includeDirs;
    std::vector<std::string> m_dependencies;
};

} // namespace rc
