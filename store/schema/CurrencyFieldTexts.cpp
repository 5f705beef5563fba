// The texts of amount values: list cells, typing, import, output with options, interchange.

#include "persist/ObjectOwnerArray.h"
#include "persist/PreferenceValues.h"
#include "store/schema/CurrencyField.h"
#include "values/CurrencyFormats.h"

#include <cstring>
#include <memory>

namespace {

// Shared by the type and value methods, so the format announced for the field and the one given
// with each value cannot drift apart.
constexpr char kInterchangeFormat[] = "format='%a.%b'";

// The rest of `option` when it is longer than `key` and begins with it (any case).
BOOL ReadAmountOption(const CString& option, const char* key, CString& value)
{
    const int length = int(std::strlen(key));
    // The length test turns away options shorter than the key: "posfmt=" has 7 characters, so 6 or
    // fewer stop here. An option that is only the key passes and gives an empty `value`. On FALSE
    // `value` is not touched.
    if (option.GetLength() <= length - 1 || option.Left(length).CompareNoCase(key) != 0) return FALSE;
    value = option.Mid(length);
    return TRUE;
}

} // namespace

void CCurrencyFieldType::GetText(CString& text, const CRecordSchema& schema) const
{
    if (m_bEmpty)
        text.Empty();
    else
        text = m_amount.Format(PositiveListCurrencyFormat, NegativeListCurrencyFormat,
                               PreferredCurrencySettings());
}

COLORREF CCurrencyFieldType::GetListColour() const
{
    return GetCurrencyFormatColour(m_amount.IsNegative() ? NegativeListCurrencyFormat
                                                         : PositiveListCurrencyFormat);
}

void CCurrencyFieldType::GetEntryText(CString& text, const CRecordSchema& schema) const
{
    text = m_amount.Format(PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                           PreferredCurrencySettings());
}

int CCurrencyFieldType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                                  CObjectOwnerArray& values) const
{
    // Cleared before parsing, so a text that is refused leaves no earlier values behind.
    values.DeleteAll();
    CCurrencyAmount amount;
    // A null or empty text skips the parser and still gives one value, built from the untouched
    // `amount`; only a non-empty text that fails to parse returns 0.
    if (text && *text &&
        !amount.Parse(text, PositiveImportTextCurrencyFormat, NegativeImportTextCurrencyFormat,
                      PreferredCurrencySettings()))
        return 0;
    auto value = std::make_unique<CCurrencyFieldType>();
    value->m_nFieldId = m_nFieldId;
    value->SetPair(amount);
    values.Add(value.release());
    return 1;
}

void CCurrencyFieldType::GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                                       const CStringArray& options, int mode) const
{
    // Mode 1 returns before the options are looked at, so they cannot alter an export.
    if (mode == 1) {
        text = m_amount.Format(PositiveExportCurrencyFormat, NegativeExportCurrencyFormat,
                               PreferredCurrencySettings());
        return;
    }
    CString positive = PositiveOutputCurrencyFormat;
    CString negative = NegativeOutputCurrencyFormat;
    CString value;
    // Each option replaces just one of the two formats. With "POSFMT=X.Y" alone, positive amounts
    // use X.Y and negative ones keep the format from the preferences.
    for (INT_PTR i = 0; i < options.GetSize(); ++i) {
        if (ReadAmountOption(options[i], "posfmt=", value))
            positive = value;
        else if (ReadAmountOption(options[i], "negfmt=", value))
            negative = value;
    }
    text = m_amount.Format(positive, negative, PreferredCurrencySettings());
}

void CCurrencyFieldType::GetCanonicalText(CString& text) const
{
    // Uses default settings rather than the preferred ones, so the text does not follow the user's
    // choice of currency settings.
    text = m_amount.Format("X.Y", "-X.Y", CCurrencySettings());
}

void CCurrencyFieldType::GetInterchangeType(CString& type, CString& extra) const
{
    type = "currency";
    extra = kInterchangeFormat;
}

void CCurrencyFieldType::GetInterchangeValue(CString& text, int unused, CString& extra) const
{
    extra = kInterchangeFormat;
    // Another database reads the amount whatever its own regional symbols: a full stop and no grouping.
    CCurrencySettings plain;
    plain.m_strDecimal = ".";
    plain.m_nGroupDigits = 0;
    text = m_amount.Format("X.Y", "-X.Y", plain);
}
