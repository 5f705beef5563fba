/*
 * Turns the export's choices into one encoded list of five texts and back, with the leading "a"
 * and the count checked before anything is read.
 */
#include "interchange/export/XmlExportSettings.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"

namespace {

constexpr INT_PTR kTexts = 5;

// A one-letter choice that is plainly yes or no; the third state of the letters is no choice.
BOOL ReadChoice(const CString& text, BOOL& value)
{
    int state = 0;
    // States above 1 are refused and the caller's value is left alone.
    if (!ParseTriState(text, state) || state > 1) return FALSE;
    value = state;
    return TRUE;
}

} // namespace

CString CXmlExportSettings::ToText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(m_strFile);
    list.Add(m_strDescription);
    list.Add(TriStateCode(m_bContacts ? 1 : 0));
    list.Add(TriStateCode(m_bUserFields ? 1 : 0));
    return EncodeStringList(list);
}

void CXmlExportSettings::FromText(LPCTSTR text)
{
    *this = CXmlExportSettings();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() != kTexts || list[0] != "a") return;
    // Filled apart, so that a bad last letter leaves the defaults set above, not a mixture.
    CXmlExportSettings read;
    read.m_strFile = list[1];
    read.m_strDescription = list[2];
    if (ReadChoice(list[3], read.m_bContacts) && ReadChoice(list[4], read.m_bUserFields)) *this = read;
}
