#include "interchange/textimport/TextPedigreeImportOptions.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"

namespace {

constexpr INT_PTR kPedigreeOptionsTextCount = 7;
constexpr const char* kDefaultIgnoreWords[] = {"deadend", "ignore",    "missing",
                                               "unknown", "not known", "no info on"};

} // namespace

void CTextPedigreeImportOptions::Reset()
{
    CImportOptions::Reset();
    m_bFromClipboard = 1;
    m_strFormatName.Empty();
    m_bAutomatic = 1;
    m_nGenerations = 4;
    m_ignoreWords.RemoveAll();
    for (const char* word : kDefaultIgnoreWords)
        m_ignoreWords.Add(word);
    m_strDateFormat = ImportTextDateFormat;
}

CString CTextPedigreeImportOptions::ToText() const
{
    CStringArray list;
    list.Add("d");
    list.Add(WriteText());
    list.Add(m_strFormatName);
    list.Add(IntToString(m_bAutomatic));
    list.Add(IntToString(m_nGenerations));
    list.Add(EncodeStringList(m_ignoreWords));
    list.Add(m_strDateFormat);
    return EncodeStringList(list);
}

void CTextPedigreeImportOptions::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list, words;
    int automatic = 0, generations = 0;
    if (!DecodeStringList(text, list) || list.GetSize() != kPedigreeOptionsTextCount || list[0] != "d" ||
        !ParseTriState(list[3], automatic) || !ParseInt(list[4], generations) ||
        !DecodeStringList(list[5], words))
        return;
    ReadText(list[1]);
    m_strFormatName = list[2];
    m_bAutomatic = automatic;
    m_nGenerations = generations;
    m_ignoreWords.Copy(words);
    m_strDateFormat = list[6];
}
