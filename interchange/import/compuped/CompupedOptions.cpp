#include "interchange/import/compuped/CompupedOptions.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"
#include "text/RegionalSettings.h"

namespace {

constexpr INT_PTR kVersionACount = 5;
constexpr INT_PTR kVersionBCount = 6;
constexpr INT_PTR kVersionCCount = 23;
// Field ids are the field kinds of every record type.
constexpr int kFirstFieldId = 1;
constexpr int kLastFieldId = 480;

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

void CImportCompupedOptions::Reset()
{
    CImportOptions::Reset();
    m_bImportContacts = 1;
    m_bImportNotes = 1;
    m_bIncludeCountryInAddress = 0;
    m_strDefaultCountry = LocalCountryName();
    const int contactDefaults[] = {user_fields::kText1, user_fields::kText2, user_fields::kText3,
                                   user_fields::kText4, user_fields::kText5};
    for (int n = 0; n < kContactUserFieldCount; ++n)
        m_contactUserFields[n] = contactDefaults[n];
    m_nTagField = kIgnoreFieldId;
    m_nUserLetterField = user_fields::kText4;
    m_nUserDateField = user_fields::kDate1;
    m_userFields[0] = user_fields::kText1;
    m_userFields[1] = user_fields::kText2;
    m_userFields[2] = user_fields::kText3;
    m_bMergeGenes = 1;
    m_nMergedGeneField = user_fields::kText5;
    for (int& field : m_geneFields)
        field = kIgnoreFieldId;
}

CString CImportCompupedOptions::ToText() const
{
    CStringArray list;
    list.Add("c");
    list.Add(WriteText());
    list.Add(TriStateCode(m_bImportContacts));
    list.Add(TriStateCode(m_bIncludeCountryInAddress));
    list.Add(m_strDefaultCountry);
    list.Add(TriStateCode(m_bImportNotes));
    for (const int field : m_contactUserFields)
        list.Add(Number(field));
    list.Add(Number(m_nTagField));
    list.Add(Number(m_nUserLetterField));
    list.Add(Number(m_nUserDateField));
    for (const int field : m_userFields)
        list.Add(Number(field));
    list.Add(TriStateCode(m_bMergeGenes));
    list.Add(Number(m_nMergedGeneField));
    for (const int field : m_geneFields)
        list.Add(Number(field));
    return EncodeStringList(list);
}

void CImportCompupedOptions::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.IsEmpty()) return;
    const CString& version = list[0];
    const INT_PTR count = list.GetSize();
    if (!(version == "a" && count == kVersionACount) && !(version == "b" && count == kVersionBCount) &&
        !(version == "c" && count == kVersionCCount))
        return;
    // Read into a copy, so that a failure anywhere leaves the defaults whole.
    CImportCompupedOptions read(*this);
    read.ReadText(list[1]);
    BOOL ok = ParseTriState(list[2], read.m_bImportContacts) &&
              ParseTriState(list[3], read.m_bIncludeCountryInAddress);
    read.m_strDefaultCountry = list[4];
    if (ok && count > kVersionACount) ok = ParseTriState(list[5], read.m_bImportNotes);
    if (ok && count == kVersionCCount) {
        INT_PTR item = 6;
        const auto field = [&](int& target) {
            int value = 0;
            if (!ok || !ParseInt(list[item++], value) || value < kFirstFieldId || value > kLastFieldId) {
                ok = FALSE;
                return;
            }
            target = value;
        };
        for (int& target : read.m_contactUserFields)
            field(target);
        field(read.m_nTagField);
        field(read.m_nUserLetterField);
        field(read.m_nUserDateField);
        for (int& target : read.m_userFields)
            field(target);
        ok = ok && ParseTriState(list[item++], read.m_bMergeGenes);
        field(read.m_nMergedGeneField);
        for (int& target : read.m_geneFields)
            field(target);
    }
    if (ok) *this = read;
}
