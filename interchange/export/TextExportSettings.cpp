/*
 * Packs the text export's remembered choices into one list text and reads them back; ToText and
 * FromText must agree on the order of the four entries.
 */
#include "interchange/export/TextExportSettings.h"

#include "persist/CommaText.h"
#include "store/registers/ExportLayout.h"

CString CTextExportSettings::ToText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(m_strLayout);
    list.Add(m_strFile);
    list.Add(LayoutBoolText(m_nDestination));
    return EncodeStringList(list);
}

CString TextExportLayoutName(LPCTSTR settingsText)
{
    CTextExportSettings settings;
    settings.FromText(settingsText);
    return settings.m_strLayout;
}

void CTextExportSettings::FromText(LPCTSTR text)
{
    *this = CTextExportSettings();
    CStringArray list;
    BOOL destination = FALSE;
    // Everything is checked before a member is set, so a bad text leaves all the defaults, never a
    // mixture. The size test must precede the indexing.
    if (!text || !DecodeStringList(text, list) || list.GetSize() != 4 || list[0] != "a" ||
        !LayoutBoolFromText(list[3], destination))
        return;
    m_strLayout = list[1];
    m_strFile = list[2];
    m_nDestination = destination;
}
