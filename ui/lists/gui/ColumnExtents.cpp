/*
 * Keeps column widths in a map that lives as long as the process and turns it into one line of
 * settings text and back. Storing a width changes only the map and the settings flag; the text is
 * written when ExchangeListWindowSettings runs with direction 0.
 */
#include "ui/lists/gui/ColumnExtents.h"

#include "persist/ProfileValues.h"
#include "persist/SettingsGroups.h"

#include <charconv>
#include <map>
#include <string_view>

namespace {

const char* const kListWindowsSection = "ListWindows";
const char* const kExtentsEntry = "Extents";
// Wider than any screen; a larger stored width is not one this program wrote.
constexpr int kLargestExtent = 100000;

std::map<CString, int>& ColumnExtents()
{
    // Being local to the function, the map is built on first use, whatever the order of static
    // initialisation.
    static std::map<CString, int> extents;
    return extents;
}

bool IsStorableKey(const CString& strKey)
{
    return strKey.Find(',') < 0 && strKey.Find('=') < 0;
}

// A whole decimal number from first to last, or false.
bool ReadNumber(std::string_view text, int& value)
{
    // Checking the end as well as the error rejects "12x", and a number too large for an int fails
    // too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Reads "2,A_Name=120,A_Size=80" as count 2, then two entries cut at the commas. A repeated key
// adds nothing to the map's size, so it cannot help to reach the count; text after the last
// counted entry is not read.
bool ReadExtents(std::string_view text, std::map<CString, int>& extents)
{
    size_t comma = text.find(',');
    int count = 0;
    if (!ReadNumber(text.substr(0, comma), count) || count < 0) return false;
    while (int(extents.size()) < count && comma != std::string_view::npos) {
        const size_t start = comma + 1;
        comma = text.find(',', start);
        const std::string_view item =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const size_t equals = item.find('=');
        int width = 0;
        if (equals == std::string_view::npos || !ReadNumber(item.substr(equals + 1), width) || width < 1 ||
            width > kLargestExtent)
            return false;
        extents[CString(item.data(), int(equals))] = width;
    }
    return int(extents.size()) == count;
}

} // namespace

int LookupColumnExtent(const CString& strKey)
{
    const auto& extents = ColumnExtents();
    const auto it = extents.find(strKey);
    return it == extents.end() ? 0 : it->second;
}

void StoreColumnExtent(const CString& strKey, int nWidth)
{
    // The old width must be read first, since the operator[] below creates the entry.
    const int previous = LookupColumnExtent(strKey);
    ColumnExtents()[strKey] = nWidth;
    if (nWidth != previous && IsStorableKey(strKey)) SettingsChanged = TRUE;
}

void ClearColumnExtents()
{
    ColumnExtents().clear();
}

CString FormatColumnExtents()
{
    CString entries;
    int count = 0;
    // Only storable keys are counted, because ReadExtents fails when the count exceeds the
    // entries.
    for (const auto& [key, width] : ColumnExtents()) {
        if (!IsStorableKey(key)) continue;
        entries.AppendFormat(",%s=%d", (LPCTSTR)key, width);
        ++count;
    }
    CString text;
    text.Format("%d", count);
    return text + entries;
}

void ParseColumnExtents(const CString& strText)
{
    // Parsing into a local map means a failure halfway leaves no partial set of widths behind.
    std::map<CString, int> extents;
    if (!ReadExtents(std::string_view(strText.GetString(), size_t(strText.GetLength())), extents))
        extents.clear();
    ColumnExtents() = std::move(extents);
}

int ExchangeListWindowSettings(CObject*, int nDirection)
{
    if (nDirection)
        ParseColumnExtents(GetProfileLongString(kListWindowsSection, kExtentsEntry, ""));
    else
        WriteProfileLongString(kListWindowsSection, kExtentsEntry, FormatColumnExtents());
    return 0;
}
