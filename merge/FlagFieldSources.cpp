/*
 * Reads a merge item's flag from a record, either straight from a flag field or by comparing a
 * field's text with word lists. The text kind derives from the flag kind but has its own stored
 * form and its own ReadValue, which gets the formatted text from ReadFieldAsText first. In the
 * text kind, flagValue stays as the caller set it when the text is empty or in neither list.
 */
#include "merge/FlagSources.h"
#include "merge/FlagValueLists.h"
#include "merge/RecordFieldValues.h"
#include "persist/CommaText.h"
#include "text/Replace.h"

IMPLEMENT_DYNAMIC(CBoolFromBoolFieldSource, CRecordFieldSource)
IMPLEMENT_DYNAMIC(CBoolFromTextFieldSource, CBoolFromBoolFieldSource)

CBoolFromBoolFieldSource::CBoolFromBoolFieldSource() : CRecordFieldSource(FALSE) {}

CString CBoolFromBoolFieldSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    return EncodeStringList(list);
}

BOOL CBoolFromBoolFieldSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    return DecodeStringList(text, list) && list.GetSize() == 2 && list[0] == "a" && ReadBaseText(list[1]);
}

void CBoolFromBoolFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                                         CString& text) const
{
    ReadFieldAsFlag(pRegister, record, fieldRef, flagValue);
}

CBoolFromTextFieldSource::CBoolFromTextFieldSource()
{
    // The base class constructor takes no argument for this property, so it is set here. Neither
    // Reset nor assignment touches it afterwards.
    m_bHasFormatElement = TRUE;
    Reset();
}

bool CBoolFromTextFieldSource::operator==(const CBoolFromTextFieldSource& other) const
{
    return CBoolFromBoolFieldSource::operator==(other) && m_strFalseValues == other.m_strFalseValues &&
           m_strTrueValues == other.m_strTrueValues;
}

void CBoolFromTextFieldSource::Reset()
{
    ResetBase();
    m_strFalseValues = kDefaultFalseValues;
    m_strTrueValues = kDefaultTrueValues;
}

CString CBoolFromTextFieldSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(m_strFalseValues);
    list.Add(m_strTrueValues);
    return EncodeStringList(list);
}

BOOL CBoolFromTextFieldSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() != 4 || list[0] != "a" || !ReadBaseText(list[1]))
        return FALSE;
    m_strFalseValues = list[2];
    m_strTrueValues = list[3];
    return TRUE;
}

CString CBoolFromTextFieldSource::ReadFieldAsText(CRegister* pRegister, int record, DWORD fieldRef) const
{
    CRegister* pHolder = nullptr;
    int holderRecord = kMergeNoRecord;
    const CString text = ReadFieldText(pRegister, record, fieldRef, pHolder, holderRecord);
    // An empty field returns before the format element is applied, so formatting cannot turn a
    // missing value into a word.
    if (text.IsEmpty()) return text;
    // Underscores become blanks before formatting and comparison, so without a format element
    // "Not_Sure" matches the list word "Not Sure". If no holding register was found,
    // ApplyFormatElement returns the text unformatted.
    return ApplyFormatElement(ReplaceCharWithText(text, '_', " "), pHolder, holderRecord,
                              FieldIdOfRef(fieldRef), m_strFormatElement, ", ");
}

void CBoolFromTextFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                                         CString& text) const
{
    const CString fieldText = ReadFieldAsText(pRegister, record, fieldRef);
    if (fieldText.IsEmpty()) return;
    // The false list wins when a word is in both. Unlike in the custom kind, an empty list does
    // not act as a catch-all here.
    if (MatchesFlagWord(m_strFalseValues, fieldText))
        flagValue = kMergeFlagFalse;
    else if (MatchesFlagWord(m_strTrueValues, fieldText))
        flagValue = kMergeFlagTrue;
}
