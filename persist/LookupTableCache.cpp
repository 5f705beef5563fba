/*
 * Holds one map from file name to loaded table, filled on first request and emptied as a whole, so
 * a reference handed out lasts until FreeLookupTables is called.
 */
#include "persist/LookupTableCache.h"

#include <map>
#include <memory>
#include <string>

namespace {

std::map<std::string, std::unique_ptr<CLookupTable>>& Tables()
{
    static std::map<std::string, std::unique_ptr<CLookupTable>> tables;
    return tables;
}

} // namespace

const CLookupTable& GetLookupTable(LPCTSTR fileName)
{
    const std::string name(fileName ? fileName : "");
    auto& table = Tables()[name];
    if (!table) {
        table = std::make_unique<CLookupTable>();
        // The result is not needed: a table that failed to load stays in the map, empty.
        table->Load(name.c_str(), ',');
    }
    return *table;
}

void FreeLookupTables()
{
    Tables().clear();
}

void ForEachLookupTable(const std::function<void(const CString& fileName, const CLookupTable& table)>& visit)
{
    for (const auto& [name, table] : Tables())
        visit(CString(name), *table);
}
