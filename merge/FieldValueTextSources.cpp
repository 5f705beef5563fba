/*
 * Prints a record's flag, date, currency or integer field as text for a merge item. The four kinds
 * share one cycle: Reset sets the defaults, WriteText encodes a version letter, the base part and
 * the kind's own settings as one string list, and ReadText resets and then decodes that list.
 * During output ReadValue hands ReadFieldValue a callback, which casts the field value to the type
 * the kind expects and formats it with the stored settings. The order of elements in WriteText and
 * the indexes in ReadText belong together and have to change together.
 */
#include "merge/FieldTextSources.h"
#include "merge/MergeValueTexts.h"
#include "merge/RecordFieldValues.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CTextFromBoolFieldSource, CRecordFieldSource)
IMPLEMENT_DYNAMIC(CTextFromDateFieldSource, CRecordFieldSource)
IMPLEMENT_DYNAMIC(CTextFromCurrencyFieldSource, CRecordFieldSource)
IMPLEMENT_DYNAMIC(CTextFromIntFieldSource, CRecordFieldSource)

namespace {
// The elements of a stored text that is version `version` with exactly `count` elements.
BOOL DecodeVersion(LPCTSTR text, const char* version, int count, CStringArray& list)
{
    // The count is checked before list[0] is touched, so an empty list is refused without an
    // access out of range. After TRUE a caller may use the indexes 0 to count - 1.
    return DecodeStringList(text, list) && list.GetSize() == count && list[0] == version;
}
} // namespace

CTextFromBoolFieldSource::CTextFromBoolFieldSource() : CRecordFieldSource(FALSE)
{
    Reset();
}

bool CTextFromBoolFieldSource::operator==(const CTextFromBoolFieldSource& other) const
{
    // The base comparison covers the stored settings only. Question ids and a collected record
    // number, which change during a run, do not make two sources differ.
    return CMergeDataSource::operator==(other) && m_strFalseText == other.m_strFalseText &&
           m_strTrueText == other.m_strTrueText && m_strNotGivenText == other.m_strNotGivenText;
}

void CTextFromBoolFieldSource::Reset()
{
    ResetBase();
    m_strFalseText = "N";
    m_strTrueText = "Y";
    m_strNotGivenText = "";
}

CString CTextFromBoolFieldSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(m_strFalseText);
    list.Add(m_strTrueText);
    list.Add(m_strNotGivenText);
    return EncodeStringList(list);
}

BOOL CTextFromBoolFieldSource::ReadText(LPCTSTR text)
{
    // Starting from the defaults means that a refused text leaves this kind's three texts at "N",
    // "Y" and empty instead of at their former values.
    Reset();
    CStringArray list;
    // The five elements are the version, the base part and the three texts. The base part is
    // decoded before any of the texts is taken over, so these change together or not at all.
    if (!DecodeVersion(text, "a", 5, list) || !ReadBaseText(list[1])) return FALSE;
    m_strFalseText = list[2];
    m_strTrueText = list[3];
    m_strNotGivenText = list[4];
    return TRUE;
}

void CTextFromBoolFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                                         CString& text) const
{
    // The choice starts at the not-given text and the callback only redirects it. A field that is
    // reached but supplies no flag value therefore prints the not-given text.
    const CString* pChosen = &m_strNotGivenText;
    const EFieldReading reading = ReadFieldValue(pRegister, record, fieldRef, [&](const CFieldType& value) {
        // Zero picks the false text and any other value the true text: with the defaults, 0 prints
        // "N" and 1 prints "Y".
        if (const auto* pFlag = dynamic_cast<const CBoolFieldType*>(&value))
            pChosen = pFlag->m_nValue ? &m_strTrueText : &m_strFalseText;
    });
    // An unreachable field leaves the caller's text as it was. In the other cases the text is
    // replaced, even by an empty not-given text.
    if (reading != kFieldUnreachable) text = *pChosen;
}

CTextFromDateFieldSource::CTextFromDateFieldSource() : CRecordFieldSource(FALSE)
{
    Reset();
}

bool CTextFromDateFieldSource::operator==(const CTextFromDateFieldSource& other) const
{
    return CMergeDataSource::operator==(other) && m_strDateFormat == other.m_strDateFormat;
}

void CTextFromDateFieldSource::Reset()
{
    ResetBase();
    m_strDateFormat = OutputDateFormat;
}

CString CTextFromDateFieldSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(m_strDateFormat);
    return EncodeStringList(list);
}

BOOL CTextFromDateFieldSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeVersion(text, "a", 3, list) || !ReadBaseText(list[1])) return FALSE;
    m_strDateFormat = list[2];
    return TRUE;
}

void CTextFromDateFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                                         CString& text) const
{
    // The text is assigned only inside the callback and only for a date value. Without one the
    // caller's text stays, unlike in the currency kind, which empties it first.
    ReadFieldValue(pRegister, record, fieldRef, [&](const CFieldType& value) {
        if (const auto* pDate = dynamic_cast<const CDateFieldType*>(&value))
            text = MergeDateText(pDate->m_date, m_strDateFormat);
    });
}

CTextFromCurrencyFieldSource::CTextFromCurrencyFieldSource() : CRecordFieldSource(FALSE)
{
    Reset();
}

bool CTextFromCurrencyFieldSource::operator==(const CTextFromCurrencyFieldSource& other) const
{
    return CMergeDataSource::operator==(other) && m_strPositiveFormat == other.m_strPositiveFormat &&
           m_strNegativeFormat == other.m_strNegativeFormat && m_nOptions == other.m_nOptions;
}

void CTextFromCurrencyFieldSource::Reset()
{
    ResetBase();
    m_strPositiveFormat = PositiveOutputCurrencyFormat;
    m_strNegativeFormat = NegativeOutputCurrencyFormat;
    m_nOptions = kCurrencyFieldShowZero;
}

CString CTextFromCurrencyFieldSource::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(WriteBaseText());
    list.Add(m_strPositiveFormat);
    list.Add(m_strNegativeFormat);
    list.Add(UIntToStringCopy(m_nOptions));
    return EncodeStringList(list);
}

BOOL CTextFromCurrencyFieldSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    int options = 0;
    // The options are parsed into a local number along with the other checks, so a malformed
    // number is refused before the two formats or the options are changed.
    if (!DecodeVersion(text, "a", 5, list) || !ReadBaseText(list[1]) || !ParseIntTo(list[4], options))
        return FALSE;
    m_strPositiveFormat = list[2];
    m_strNegativeFormat = list[3];
    m_nOptions = DWORD(options);
    return TRUE;
}

CString CTextFromCurrencyFieldSource::AmountText(const CCurrencyAmount& amount) const
{
    // Only the show-zero bit of the options is passed on. Other bits are kept and stored but have
    // no effect on this text.
    return MergeAmountText(amount, m_strPositiveFormat, m_strNegativeFormat,
                           m_nOptions & kCurrencyFieldShowZero);
}

void CTextFromCurrencyFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                                             CString& text) const
{
    // Whatever does not give an amount prints nothing, never the text the item held before.
    text.Empty();
    ReadFieldValue(pRegister, record, fieldRef, [&](const CFieldType& value) {
        if (const auto* pAmount = dynamic_cast<const CCurrencyFieldType*>(&value))
            text = AmountText(pAmount->m_amount);
    });
}

CTextFromIntFieldSource::CTextFromIntFieldSource() : CRecordFieldSource(FALSE)
{
    Reset();
}

bool CTextFromIntFieldSource::operator==(const CTextFromIntFieldSource& other) const
{
    return CMergeDataSource::operator==(other) && m_nMinDigits == other.m_nMinDigits;
}

void CTextFromIntFieldSource::Reset()
{
    ResetBase();
    m_nMinDigits = 0;
}

CString CTextFromIntFieldSource::WriteText() const
{
    CStringArray list;
    // Version "b" carries the minimum digits as a third element. ReadText still accepts the
    // shorter "a", so a change to this list needs a new letter or count there as well.
    list.Add("b");
    list.Add(WriteBaseText());
    list.Add(IntToString(m_nMinDigits));
    return EncodeStringList(list);
}

BOOL CTextFromIntFieldSource::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    // An "a" text has only the base part, so the minimum digits stay at the 0 that Reset has just
    // set.
    if (DecodeVersion(text, "a", 2, list)) return ReadBaseText(list[1]);
    int digits = 0;
    if (!DecodeVersion(text, "b", 3, list) || !ReadBaseText(list[1]) || !ParseInt(list[2], digits))
        return FALSE;
    // The padding width comes from a form file: outside the page's range it is refused rather than
    // padding to any width.
    if (digits < 0 || digits > kIntFieldMostDigits) return FALSE;
    m_nMinDigits = digits;
    return TRUE;
}

void CTextFromIntFieldSource::ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                                        CString& text) const
{
    ReadFieldValue(pRegister, record, fieldRef, [&](const CFieldType& value) {
        if (const auto* pNumber = dynamic_cast<const CIntFieldType*>(&value))
            text = MergeNumberText(pNumber->m_nNumber, m_nMinDigits);
    });
    // With a minimum width set, a missing number is formatted as 0 at that width instead of
    // staying blank. The test looks at the text itself, so text the caller passed in also prevents
    // this. With a width of 0 an empty text stays empty.
    if (text.IsEmpty() && m_nMinDigits > 0) text = MergeNumberText(0, m_nMinDigits);
}
