#include "persist/LookupTable.h"

#include "persist/FileTypes.h"
#include "persist/TextFiles.h"
#include "platform/base/TextReading.h"
#include "text/AnsiChars.h"
#include "text/QuickSort.h"
#include "text/Trim.h"

#include <memory>
#include <string>

namespace {

constexpr int kLineLength = 2048;

// A table written by another program may be UTF-8: its lines in the program's letters, as the text
// imports read such a file.
void ReadInProgramLetters(CStringArray& lines)
{
    std::string bytes;
    for (const CString& line : lines)
        bytes.append(line.View()).append("\n");
    if (ChooseTextReading(bytes) != ETextReading::kUtf8) return;
    if (!lines.IsEmpty() && lines[0].View().substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark)
        lines[0] = lines[0].Mid(int(kUtf8ByteOrderMark.size()));
    for (CString& line : lines)
        line = CString(ProgramText(line.View(), ETextReading::kUtf8));
}

int ComparePairsAt(void* context, int i, int j, DWORD_PTR)
{
    const CLookupPairArray& pairs = *static_cast<const CLookupPairArray*>(context);
    return CompareLookupPairs(*pairs.GetPair(i), *pairs.GetPair(j));
}

int CompareProbeAt(void* context, const void* key, int index, DWORD_PTR)
{
    const CLookupPairArray& pairs = *static_cast<const CLookupPairArray*>(context);
    return CompareLookupPairs(*static_cast<const CLookupPair*>(key), *pairs.GetPair(index));
}

} // namespace

int CompareLookupPairs(const CLookupPair& a, const CLookupPair& b)
{
    return CompareAnsiNoCase(a.m_strKey, b.m_strKey);
}

void CLookupPairArray::Sort()
{
    QuickSort(this, int(GetSize()), ComparePairsAt, SwapArrayItems, 0);
}

int CLookupPairArray::Find(const CLookupPair& probe) const
{
    const int found =
        BinarySearch(&probe, const_cast<CLookupPairArray*>(this), int(GetSize()), CompareProbeAt, 0);
    return found >= 0 ? found : -1;
}

int CLookupTable::Load(LPCTSTR fileName, char separator)
{
    m_pairs.DeleteAll();
    CStringArray lines;
    if (!LoadTextFileLines(lines, fileName, kFileTypeText, kLineLength, TRUE)) return 0;
    ReadInProgramLetters(lines);
    for (const CString& line : lines) {
        if (line.IsEmpty()) continue;
        if (line.GetLength() == 5 && line.Left(4) == ";SEP") {
            separator = line[4];
            continue;
        }
        if (line[0] == ';') continue;
        const int at = separator ? line.Find(separator) : -1;
        auto pair = std::make_unique<CLookupPair>();
        pair->m_strKey = at < 0 ? line : line.Left(at);
        if (at >= 0) pair->m_strValue = line.Mid(at + 1);
        TrimText(pair->m_strKey);
        TrimText(pair->m_strValue);
        if (pair->m_strKey.IsEmpty()) continue;
        m_pairs.Add(pair.release());
    }
    m_pairs.Sort();
    return 1;
}

LPCTSTR CLookupTable::Lookup(LPCTSTR key, int* index) const
{
    if (index) *index = -1;
    if (!key) return nullptr;
    CLookupPair probe;
    probe.m_strKey = key;
    const int found = m_pairs.Find(probe);
    if (found < 0) return nullptr;
    if (index) *index = found;
    return m_pairs.GetPair(found)->m_strValue;
}
