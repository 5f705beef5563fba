#include "interchange/import/xml/XmlValue.h"

#include "persist/IdArray.h"
#include "records/animals/AnimalXmlRead.h"
#include "persist/PreferenceValues.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "text/NumberText.h"

#include <cctype>
#include <memory>

namespace {

constexpr int kLargestNumber = 999999999;
constexpr char kDefaultCurrencyFormat[] = "$%a.%b";

struct CFidRange
{
    int first, last;
};

constexpr CFidRange kDateFids[] = {{-202, -201}, {-115, -115}, {-113, -113}, {11, 19},   {102, 102},
                                   {104, 104},   {219, 219},   {509, 509},   {532, 532}, {560, 560},
                                   {573, 573},   {601, 601},   {604, 604},   {610, 610}, {616, 616}};
constexpr CFidRange kBoolFids[] = {{-229, -222}, {-220, -209}, {-114, -114}, {-112, -112}, {-109, -106},
                                   {21, 29},     {502, 503},   {505, 505},   {728, 728}};
constexpr CFidRange kCurrencyFids[] = {{31, 39}, {611, 611}, {617, 617}};
constexpr CFidRange kIntFids[] = {{41, 49}};

template <size_t N> bool InRanges(const CFidRange (&ranges)[N], int fid)
{
    for (const CFidRange& range : ranges)
        if (fid >= range.first && fid <= range.last) return true;
    return false;
}

// The format's positive and negative patterns for the amount parser: "%a" the whole units ("X", "-X"
// when negative), "%b" the hundredths ("Y"), the first letter the currency symbol ("S").
void CurrencyPatterns(const CString& format, CString& positive, CString& negative)
{
    BOOL symbolSeen = FALSE;
    for (int i = 0; i < format.GetLength(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.GetLength() && (format[i + 1] == 'a' || format[i + 1] == 'b')) {
            const BOOL units = format[i + 1] == 'a';
            positive += units ? "X" : "Y";
            negative += units ? "-X" : "Y";
            ++i;
        } else if (std::isalpha((unsigned char)c)) {
            if (!symbolSeen) {
                positive += "S";
                negative += "S";
            }
            symbolSeen = TRUE;
        } else {
            positive += c;
            negative += c;
        }
    }
}

BOOL IsKind(const CIdArray& kind, int fieldId)
{
    return kind.Find(fieldId) >= 0;
}

// The converted value as a text field holds it.
CString ValueText(const CXmlValue& value)
{
    if (value.m_bHasDate) return value.m_date.Format(OutputDateFormat);
    if (value.m_bHasAmount)
        return value.m_amount.Format(PositiveOutputCurrencyFormat, NegativeOutputCurrencyFormat,
                                     PreferredCurrencySettings());
    if (value.m_bHasNumber) return IntToString(value.m_nNumber);
    if (value.m_bHasFlag) return TriStateCode(value.m_nFlag);
    if (value.m_bHasText) return value.m_strText;
    return CString();
}

} // namespace

CXmlValue ConvertXmlValue(const CString& text, const CString& type, const CString& format)
{
    CXmlValue value;
    if (type.CompareNoCase("string") == 0) {
        value.m_bHasText = TRUE;
        value.m_strText = text;
    } else if (type.CompareNoCase("date") == 0) {
        CPartialDate date;
        value.m_bHasDate = ParseXmlDate(text, date);
        if (value.m_bHasDate) value.m_date = date;
    } else if (type.CompareNoCase("currency") == 0) {
        CString positive, negative;
        CurrencyPatterns(format.IsEmpty() ? CString(kDefaultCurrencyFormat) : format, positive, negative);
        CCurrencyAmount amount;
        // The interchange writes a full stop and no grouping; an older writer grouped with commas.
        value.m_bHasAmount =
            amount.Parse(text, positive, negative, CCurrencySettings()) && amount.m_bHasValue;
        if (value.m_bHasAmount) value.m_amount = amount;
    } else if (type.CompareNoCase("int") == 0) {
        int number = 0;
        value.m_bHasNumber = ParseInt(text, number) && number >= -kLargestNumber && number <= kLargestNumber;
        if (value.m_bHasNumber) value.m_nNumber = number;
    } else if (type.CompareNoCase("bool") == 0) {
        int flag = 2;
        value.m_bHasFlag = text.GetLength() == 1 && ParseTriState(text, flag) && flag != 2;
        if (value.m_bHasFlag) value.m_nFlag = flag;
    }
    return value;
}

CString GetDefaultXmlType(int fid)
{
    if (InRanges(kDateFids, fid)) return "date";
    if (InRanges(kBoolFids, fid)) return "bool";
    if (InRanges(kCurrencyFids, fid)) return "currency";
    if (InRanges(kIntFids, fid)) return "int";
    return "string";
}

CFieldType* MakeXmlFieldValue(const CRecordSchema& schema, int fieldId, const CXmlValue& value,
                              BOOL& valueField)
{
    valueField = TRUE;
    if (IsKind(schema.m_textFields, fieldId)) {
        const CString text = ValueText(value);
        if (text.IsEmpty()) return nullptr;
        auto made = std::make_unique<CTextFieldType>();
        made->m_nFieldId = fieldId;
        made->SetTextOrEmpty(text);
        return made.release();
    }
    if (IsKind(schema.m_flagFields, fieldId)) {
        if (!value.m_bHasFlag) return nullptr;
        auto made = std::make_unique<CBoolFieldType>();
        made->m_nFieldId = fieldId;
        made->SetFlag(value.m_nFlag);
        return made.release();
    }
    if (IsKind(schema.m_dateFields, fieldId)) {
        if (!value.m_bHasDate) return nullptr;
        auto made = std::make_unique<CDateFieldType>();
        made->m_nFieldId = fieldId;
        made->SetTriple(value.m_date);
        return made.release();
    }
    if (IsKind(schema.m_currencyFields, fieldId)) {
        if (!value.m_bHasAmount) return nullptr;
        auto made = std::make_unique<CCurrencyFieldType>();
        made->m_nFieldId = fieldId;
        made->SetPair(value.m_amount);
        return made.release();
    }
    if (IsKind(schema.m_wholeNumberFields, fieldId)) {
        if (!value.m_bHasNumber) return nullptr;
        auto made = std::make_unique<CIntFieldType>();
        made->m_nFieldId = fieldId;
        made->SetNumber(value.m_nNumber);
        return made.release();
    }
    valueField = FALSE;
    return nullptr;
}
