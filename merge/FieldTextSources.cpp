/*
 * Reads one record field as text and stores the options of the sources that do so. ReadFieldAsText
 * does the shared work, and the virtual KeepsLines tells it whether to keep a field's lines apart.
 * The source with a join text inherits the line-keeping answer and joins the lines afterwards in
 * its own ReadValue.
 */
#include "merge/FieldTextSources.h"
#include "merge/RecordFieldValues.h"
#include "persist/CommaText.h"
#include "persist/LineBreaks.h"
#include "text/Replace.h"

IMPLEMENT_DYNAMIC(CTextFromTextFieldSource, CRecordFieldSource)
IMPLEMENT_DYNAMIC(CTextMultiFromTextMultiFieldSource, CTextFromTextFieldSource)
IMPLEMENT_DYNAMIC(CTextFromTextMultiFieldSource, CTextMultiFromTextMultiFieldSource)

CTextFromTextFieldSource::CTextFromTextFieldSource() : CRecordFieldSource(TRUE) {}

CString CTextFromTextFieldSource::WriteText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(WriteBaseText());
    return EncodeStringList(list);
}

BOOL CTextFromTextFieldSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    // The size check must come before list[0] is read; the letter then fixes the exact count.
    if (!DecodeStringList(text, list) || list.GetSize() < 1) return FALSE;
    const BOOL known = (list[0] == "b" && list.GetSize() == 2) || (list[0] == "a" && list.GetSize() == 3);
    return known && ReadBaseText(list[1]);
}

CString CTextFromTextFieldSource::ReadFieldAsText(CRegister* pRegister, int record, DWORD fieldRef) const
{
    CRegister* pHolder = nullptr;
    int holderRecord = kMergeNoRecord;
    // The format element below works with pHolder and holderRecord as this call leaves them, not
    // with the pRegister and record passed in.
    CString text = ReadFieldText(pRegister, record, fieldRef, pHolder, holderRecord, KeepsLines());
    // An empty field returns before the format element, which therefore adds nothing around it.
    if (text.IsEmpty()) return text;
    // The record's own name is printed as it is named; field texts keep "_" for blanks that must
    // not break a line.
    const BOOL ownName = LinkFieldOfRef(fieldRef) == 0 && FieldIdOfRef(fieldRef) == 0;
    // "New_York" becomes "New York" before the format element is applied, so a "_" that the
    // element itself adds is not replaced here.
    if (!ownName) text = ReplaceCharWithText(text, '_', " ");
    return ApplyFormatElement(text, pHolder, holderRecord, FieldIdOfRef(fieldRef), m_strFormatElement,
                              KeepsLines() ? "\n" : ", ");
}

void CTextFromTextFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                                         CString& text) const
{
    const CString fieldText = ReadFieldAsText(pRegister, record, fieldRef);
    // An empty result leaves the caller's text as it was.
    if (!fieldText.IsEmpty()) text = fieldText;
}

CTextFromTextMultiFieldSource::CTextFromTextMultiFieldSource()
{
    Reset();
}

bool CTextFromTextMultiFieldSource::operator==(const CTextFromTextMultiFieldSource& other) const
{
    return CMergeDataSource::operator==(other) && m_strJoinText == other.m_strJoinText;
}

void CTextFromTextMultiFieldSource::Reset()
{
    ResetBase();
    m_strJoinText = ",";
}

CString CTextFromTextMultiFieldSource::WriteText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(WriteBaseText());
    list.Add(m_strJoinText);
    return EncodeStringList(list);
}

BOOL CTextFromTextMultiFieldSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.GetSize() < 1) return FALSE;
    const BOOL versionB = list[0] == "b" && list.GetSize() == 3;
    if (!versionB && !(list[0] == "a" && list.GetSize() == 4)) return FALSE;
    if (!ReadBaseText(list[1])) return FALSE;
    // Set only after the base part is read, so a refused list keeps the "," from Reset.
    m_strJoinText = list[versionB ? 2 : 3];
    return TRUE;
}

void CTextFromTextMultiFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef,
                                              int& flagValue, CString& text) const
{
    const CString fieldText = ReadFieldAsText(pRegister, record, fieldRef);
    // KeepsLines is TRUE here by inheritance, so the lines arrive separate: with the default ",",
    // the lines Oak and Elm become Oak,Elm.
    if (!fieldText.IsEmpty()) JoinLinesWithSeparator(text, fieldText, m_strJoinText);
}
