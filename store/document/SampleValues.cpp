/*
 * Prepares and fills the map from which sample records take their values, and words the note on
 * added list entries. StartSampleValues must run first, since it empties the map; each later
 * AddSampleValues call can then refer to what earlier calls stored.
 */
#include "store/document/SampleValues.h"

#include "text/NumberText.h"
#include "text/TermTable.h"

namespace {
// A prime above the few hundred sample values.
constexpr UINT kSampleHashSize = 1009;
constexpr int kSampleYears = 4;
constexpr char kReferenceMark = '!';

constexpr char kAddedNoteStart[] = "NOTE: ~AppName~ just added the following %s to the standard "
                                   "~breed~/~animaltitle~ lists - purely for the purpose of the sample "
                                   "data:\n\n";
constexpr char kAddedNoteEnd[] =
    "\nOnce you're finished with the sample data you can remove %s if you like - use the Configure menu.";
} // namespace

void StartSampleValues(CNamedStringMap& values, int year)
{
    values.RemoveAll();
    values.InitHashTable(kSampleHashSize);
    // For the year 2024 this stores Y1 as 2023, down to Y4 as 2020.
    for (int back = 1; back <= kSampleYears; ++back)
        values.SetAt("Y" + IntToString(back), IntToString(year - back, 4));
}

void AddSampleValues(CNamedStringMap& values, const CSampleValue* pairs, int count)
{
    for (int i = 0; i < count; ++i) {
        CString value;
        // Looks names up in the same map the loop is filling, so a pair sees the values of those
        // before it, not of those after it.
        SubstituteTerms(pairs[i].m_pszValue, value, &values, nullptr, kReferenceMark, kReferenceMark);
        values.SetAt(pairs[i].m_pszName, value);
    }
}

CString DescribeAddedLookupEntries(const CStringArray& added)
{
    if (added.GetSize() == 0) return CString();
    const bool one = added.GetSize() == 1;
    CString text;
    // Only the %s is filled here; the terms keep their "~" marks.
    text.Format(kAddedNoteStart, one ? "~breed~/~animaltitle~" : "~breeds~/~animaltitles~");
    for (INT_PTR i = 0; i < added.GetSize(); ++i)
        text += added[i] + "\n";
    CString end;
    end.Format(kAddedNoteEnd, one ? "this entry" : "these entries");
    return text + end;
}
