/*
 * Turns the choices into one text and back. ToText lists them behind a layout mark and FromText
 * reads the same positions, so the two must keep one order. Reading is all or nothing: it fills a
 * separate object, which replaces the defaults only when each text that is checked can be read.
 */
#include "interchange/export/WebExportSettings.h"

#include "persist/CommaText.h"
#include "store/registers/ExportLayout.h"
#include "text/NumberText.h"

#include <cstdlib>

namespace {

constexpr INT_PTR kTextsNow = 24;
// The older list is the mark and 21 choices. The newer one has the two accent choices behind them,
// so positions 1 to 21 mean the same in both layouts.
constexpr INT_PTR kTextsBeforeAccents = 22;

// A whole decimal number within the bounds.
BOOL ReadNumber(const CString& text, int lowest, int highest, int& value)
{
    // strtol reads an empty text as 0 with nothing left over, so it would pass as a valid 0.
    if (text.IsEmpty()) return FALSE;
    char* end = nullptr;
    const long read = std::strtol(text, &end, 10);
    // Text after the digits fails, so "1x" is refused. A number too big for a long comes back as
    // the limit of the type, outside the bounds the callers give. value is set only on success.
    if (*end || read < lowest || read > highest) return FALSE;
    value = int(read);
    return TRUE;
}

} // namespace

CString CWebExportSettings::ToText() const
{
    CStringArray list;
    list.Add("d");
    list.Add(m_strFile);
    list.Add(LayoutBoolText(m_bBreedings));
    list.Add(LayoutBoolText(m_bMissingParents));
    list.Add(IntToString(m_nPlatform));
    list.Add(LayoutBoolText(m_bKeywords));
    list.Add(LayoutBoolText(m_bUseCustomString));
    list.Add(m_strCustomString);
    list.Add(IntToString(m_nUrlField));
    list.Add(IntToString(m_nPictureNumber));
    list.Add(LayoutBoolText(m_bUrlPrefix));
    list.Add(m_strUrlPrefix);
    list.Add(m_strOtherUrl);
    list.Add(m_strBreedTemplate);
    list.Add(m_strAwardsTemplate);
    list.Add(m_strNameTemplate);
    list.Add(m_strExtraTemplate);
    list.Add(m_strRegTemplate);
    list.Add(m_strDobTemplate);
    list.Add(m_strTitleTemplate);
    list.Add(m_strEmailTemplate);
    list.Add(m_strWebTemplate);
    list.Add(LayoutBoolText(m_bRemoveAccentsMain));
    list.Add(LayoutBoolText(m_bRemoveAccentsKeywords));
    return EncodeStringList(list);
}

void CWebExportSettings::FromText(LPCTSTR text)
{
    *this = CWebExportSettings();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() == 0) return;
    const BOOL now = list[0] == "d" && list.GetSize() == kTextsNow;
    if (!now && !(list[0] == "c" && list.GetSize() == kTextsBeforeAccents)) return;
    CWebExportSettings read;
    read.m_strFile = list[1];
    read.m_strCustomString = list[7];
    read.m_strUrlPrefix = list[11];
    read.m_strOtherUrl = list[12];
    read.m_strBreedTemplate = list[13];
    read.m_strAwardsTemplate = list[14];
    read.m_strNameTemplate = list[15];
    read.m_strExtraTemplate = list[16];
    read.m_strRegTemplate = list[17];
    read.m_strDobTemplate = list[18];
    read.m_strTitleTemplate = list[19];
    read.m_strEmailTemplate = list[20];
    read.m_strWebTemplate = list[21];
    // The first text that fails ends the chain. A "c" list ends at position 21, so the accent
    // texts are read only for "d"; otherwise read keeps the defaults it was built with.
    const BOOL whole = LayoutBoolFromText(list[2], read.m_bBreedings) &&
                       LayoutBoolFromText(list[3], read.m_bMissingParents) &&
                       ReadNumber(list[4], kWindows, kUnix, read.m_nPlatform) &&
                       LayoutBoolFromText(list[5], read.m_bKeywords) &&
                       LayoutBoolFromText(list[6], read.m_bUseCustomString) &&
                       ReadNumber(list[8], kNoUrl, kOtherUrl, read.m_nUrlField) &&
                       ReadNumber(list[9], kFirstPicture, kLastPicture, read.m_nPictureNumber) &&
                       LayoutBoolFromText(list[10], read.m_bUrlPrefix) &&
                       (!now || (LayoutBoolFromText(list[22], read.m_bRemoveAccentsMain) &&
                                 LayoutBoolFromText(list[23], read.m_bRemoveAccentsKeywords)));
    if (whole) *this = read;
}
