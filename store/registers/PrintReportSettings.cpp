#include "store/registers/PrintReportSettings.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"

namespace {
constexpr LPCTSTR kPrintSettingsVersion = "a";
constexpr int kEntries = 5;
} // namespace

void CPrintReportSettings::Reset()
{
    m_strLayout.Empty();
    m_strTitle.Empty();
    m_bPageNumbers = TRUE;
    m_bDateTime = TRUE;
}

CString CPrintReportSettings::ToText() const
{
    CStringArray entries;
    entries.Add(kPrintSettingsVersion);
    entries.Add(m_strLayout);
    entries.Add(m_strTitle);
    entries.Add(TriStateCode(m_bPageNumbers ? 1 : 0));
    entries.Add(TriStateCode(m_bDateTime ? 1 : 0));
    return EncodeStringList(entries);
}

BOOL CPrintReportSettings::FromText(LPCTSTR text)
{
    Reset();
    CStringArray entries;
    int pageNumbers = 0, dateTime = 0;
    if (!text || !DecodeStringList(text, entries) || entries.GetSize() != kEntries ||
        entries[0] != kPrintSettingsVersion || !ParseTriState(entries[3], pageNumbers) ||
        !ParseTriState(entries[4], dateTime))
        return FALSE;
    m_strLayout = entries[1];
    m_strTitle = entries[2];
    m_bPageNumbers = pageNumbers != 0;
    m_bDateTime = dateTime != 0;
    return TRUE;
}
