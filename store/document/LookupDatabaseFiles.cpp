#include "store/document/LookupDatabaseFiles.h"

#include "text/Path.h"

#include <utility>

namespace {

LookupDatabaseFiles& Installed()
{
    static LookupDatabaseFiles files;
    return files;
}

} // namespace

CString CLookupDatabaseFile::GetPath() const
{
    return JoinPath(m_strFolder, m_strName + ".dat");
}

LookupDatabaseFiles SetLookupDatabaseFiles(LookupDatabaseFiles files)
{
    return std::exchange(Installed(), std::move(files));
}

std::vector<CLookupDatabaseFile> GetLookupDatabaseFiles()
{
    return Installed() ? Installed()() : std::vector<CLookupDatabaseFile>();
}
