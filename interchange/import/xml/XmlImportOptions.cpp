#include "interchange/import/xml/XmlImportOptions.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"
#include "text/RegionalSettings.h"

namespace {

constexpr INT_PTR kOptionsTextCount = 5;

} // namespace

void CImportRUROOptions::Reset()
{
    CImportOptions::Reset();
    m_bImportContacts = 1;
    m_bIncludeCountryInAddress = 0;
    m_strDefaultCountry = LocalCountryName();
}

CString CImportRUROOptions::ToText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteText());
    list.Add(TriStateCode(m_bImportContacts));
    list.Add(TriStateCode(m_bIncludeCountryInAddress));
    list.Add(m_strDefaultCountry);
    return EncodeStringList(list);
}

void CImportRUROOptions::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    int contacts = 0, country = 0;
    if (!DecodeStringList(text, list) || list.GetSize() != kOptionsTextCount || list[0] != "a" ||
        !ParseTriState(list[2], contacts) || !ParseTriState(list[3], country))
        return;
    ReadText(list[1]);
    m_bImportContacts = contacts;
    m_bIncludeCountryInAddress = country;
    m_strDefaultCountry = list[4];
}
