// The answers a merge item remembers between outputs, kept in the database file: per record type in the
// register's map, or for the whole database in the document's.

#include "merge/MergeDataSource.h"
#include "merge/MergeQuestionList.h"

#include "forms/render/BracketMarkup.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "text/NamedStringMap.h"
#include "text/NumberText.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

namespace {
// RememberedNumber reads a stored number beyond this size, positive or negative, as
// kMergeNoNumber.
constexpr int kLargestRememberedNumber = 999999999;
// Dates are written and parsed with this same format. Changing it would leave the dates already
// kept in database files to be parsed in a format they were not written in.
constexpr const char* kRememberedDateFormat = "dd/mm/yyyy";
constexpr const char* kRememberedPositive = "X.Y";
constexpr const char* kRememberedNegative = "-X.Y";

// The fixed symbols keep remembered amounts readable whatever the currency preferences become.
const CCurrencySettings& RememberedCurrencySettings()
{
    static const CCurrencySettings settings;
    return settings;
}
} // namespace

// The common path of the typed methods below: they turn their value into text, and this method
// builds the key and reads or stores that text. It returns FALSE without a register, without a
// document for a global source, or when the remember text does not expand. A read also returns
// FALSE when the key was never stored.
BOOL CMergeDataSource::RememberedValue(const SMergeEvaluation& eval, ERememberMode mode, LPCTSTR valueName,
                                       CString& text)
{
    if (!eval.pRegister) return FALSE;
    CRegistersDocument* pDoc = CRegistersDocument::FindHolding(eval.pRegister);
    // Only the global map needs the document. The register's own map is used without one too, and
    // then nothing is marked as modified.
    if ((m_nFlags & kSourceGlobal) && !pDoc) return FALSE;

    // With no value name, form "F" and item id "7" the key is "dozed_text_unshared_F_7", or
    // "dozed_text_shared_7" when shared between forms. The keys are part of the stored data, so
    // another spelling would no longer find earlier answers.
    CString key = "dozed_";
    key += valueName && *valueName ? valueName : "text";
    if (m_nFlags & kSourceShare)
        key += "_shared_";
    else
        key += "_unshared_" + eval.strFormName + "_";
    key += eval.strItemId;
    if (m_nFlags & kSourceRememberAccordingTo) {
        // The flag goes on a copy, so the expansion can tell that it works for a key while the
        // caller's evaluation stays as it is.
        SMergeEvaluation keyEval = eval;
        keyEval.flags |= kEvalRememberKey;
        CString expanded;
        if (!ExpandItemReferences(m_strRememberText, keyEval, expanded)) return FALSE;
        // Each different expanded text gets an answer of its own: records giving "North" and
        // "South" end in "_North" and "_South".
        key += "_" + ExpandBracketMarkup(eval.pRegister->FormatRecordName(eval.nRecord, expanded, "", "", 0));
    }

    CNamedStringMap& map =
        (m_nFlags & kSourceGlobal) ? pDoc->GetNamedTexts() : eval.pRegister->m_mergeFieldTexts;
    if (mode == kRememberRead) return map.Lookup(key, text);
    CString stored;
    // Storing an equal text again must not mark the document as modified. The lookup result counts
    // as well as the text: an empty answer under a new key equals the empty `stored`, yet has to
    // be written so that a later read finds it.
    if (map.Lookup(key, stored) && stored == text) return TRUE;
    map.SetAt(key, text);
    if (pDoc) pDoc->SetModified();
    return TRUE;
}

BOOL CMergeDataSource::RememberedNumber(const SMergeEvaluation& eval, ERememberMode mode, int& value,
                                        LPCTSTR valueName)
{
    CString text;
    if (mode == kRememberStore) {
        // No number is stored as an empty text, which replaces an earlier answer instead of
        // leaving it in place.
        if (value != kMergeNoNumber) text = IntToString(value);
        return RememberedValue(eval, mode, valueName, text);
    }
    if (!RememberedValue(eval, mode, valueName, text)) return FALSE;
    int number = 0;
    const BOOL inRange = !text.IsEmpty() && ParseInt(text, number) && number >= -kLargestRememberedNumber &&
                         number <= kLargestRememberedNumber;
    // A text that is empty, unreadable or out of range still counts as remembered: the value
    // becomes kMergeNoNumber and the result is TRUE.
    value = inRange ? number : kMergeNoNumber;
    return TRUE;
}

BOOL CMergeDataSource::RememberedFlag(const SMergeEvaluation& eval, ERememberMode mode, int& value,
                                      LPCTSTR valueName)
{
    // Starting from the caller's value gives a store the number to write. After a read, a number
    // that is no flag state leaves the caller's value alone, though the result is TRUE.
    int number = value;
    if (!RememberedNumber(eval, mode, number, valueName)) return FALSE;
    if (number >= kMergeFlagFalse && number <= kMergeFlagNotGiven) value = number;
    return TRUE;
}

BOOL CMergeDataSource::RememberedDate(const SMergeEvaluation& eval, ERememberMode mode, CPartialDate& date,
                                      LPCTSTR valueName)
{
    CString text;
    if (mode == kRememberStore) {
        if (!date.IsEmpty()) text = date.Format(kRememberedDateFormat);
        return RememberedValue(eval, mode, valueName, text);
    }
    if (!RememberedValue(eval, mode, valueName, text)) return FALSE;
    CPartialDate read;
    // An empty or unreadable text gives an empty date, so a remembered "not given" replaces the
    // date the caller passed in.
    if (text.IsEmpty() || !read.Parse(text, kRememberedDateFormat, TRUE)) read.Empty();
    date = read;
    return TRUE;
}

BOOL CMergeDataSource::RememberedAmount(const SMergeEvaluation& eval, ERememberMode mode,
                                        CCurrencyAmount& amount, LPCTSTR valueName)
{
    CString text;
    if (mode == kRememberStore) {
        if (amount.m_bHasValue)
            text = amount.Format(kRememberedPositive, kRememberedNegative, RememberedCurrencySettings());
        return RememberedValue(eval, mode, valueName, text);
    }
    if (!RememberedValue(eval, mode, valueName, text)) return FALSE;
    CCurrencyAmount read;
    // As with dates, a text that does not parse yields a fresh amount instead of whatever the
    // failed parse left behind.
    if (text.IsEmpty() ||
        !read.Parse(text, kRememberedPositive, kRememberedNegative, RememberedCurrencySettings()))
        read = CCurrencyAmount();
    amount = read;
    return TRUE;
}
