#pragma once
// Compiling a resource script: preprocessing, then the statements.

#include "tools/rc/ResourceSet.h"
#include "tools/rc/SourceFiles.h"

#include <string>
#include <utility>
#include <vector>

namespace rc {

struct CompileOptions
{
    std::vector<std::string> includeDirs;
    std::vector<std::pair<std::string, std::string>> defines; // name, value
};

// Throws CRcError at the first error. `dependencies`, when given, receives every file read.
CResourceSet CompileResourceScript(const std::string& path, const CompileOptions& options,
                                   const FileReader& reader,
                                   std::vector<std::string>* dependencies = nullptr);

} // namespace rc
