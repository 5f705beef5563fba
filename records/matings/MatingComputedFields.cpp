// The values a mating computes from its fields: the litter counts, the reports and coefficients of
// the prospective offspring, the mating dates, the due date, the ready date and period, and the total
// charge. A trial mating answers the reports and coefficients of its pair only.

#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/PairReports.h"
#include "records/matings/TrialMatingRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"

#include <cstdint>
#include <cstdlib>

namespace {

// One key of the litter counts and the arguments it stands for in CountLitterMates. In the table
// below, sex is 0 in the keys for females, 1 in those for males and 2 in those that name no sex.
struct CLitterCountKey
{
    LPCTSTR key;
    bool registrationOnly;
    int sex;
};

constexpr CLitterCountKey kLitterCountKeys[] = {
    {"RegLitterMateCount", true, 2}, {"RegLitterMateMales", true, 1}, {"RegLitterMateFemales", true, 0},
    {"LitterMateCount", false, 2},   {"LitterMateMales", false, 1},   {"LitterMateFemales", false, 0},
};

// A whole number written with optional blanks around it and an optional leading minus; FALSE for
// anything else (an empty text included).
bool ParseWholeDays(const CString& text, int& days)
{
    // Only blanks at the ends are dropped: " -12 " gives -12, while "1 2" fails at the inner
    // blank.
    CString trimmed = text;
    trimmed.TrimLeft(' ');
    trimmed.TrimRight(' ');
    if (trimmed.IsEmpty()) return false;
    int i = trimmed[0] == '-' ? 1 : 0;
    // Rejects a lone minus sign, which would otherwise pass the loop without a digit and count as
    // zero.
    if (i >= trimmed.GetLength()) return false;
    long long value = 0;
    for (; i < trimmed.GetLength(); ++i) {
        if (trimmed[i] < '0' || trimmed[i] > '9') return false;
        value = value * 10 + (trimmed[i] - '0');
        // Tested after each digit, so value is at most 1000000000 before the next multiplication.
        // The long long cannot overflow and the result fits an int.
        if (value > 1000000000) return false;
    }
    // The output is written on success only; a caller's starting value of -1 survives a failure.
    days = int(trimmed[0] == '-' ? -value : value);
    return true;
}

CRegister* AnimalRegisterOf(CRegister* reg)
{
    // Null when there is no register, the register has no table, or the table is too short to hold
    // the animal type. Callers have to allow for that.
    CRegisterTable* table = reg ? reg->GetTable() : nullptr;
    return table && kAnimalTypeIndex < table->GetCount() ? table->GetAt(kAnimalTypeIndex) : nullptr;
}

int ParentOf(CRecord& record, int fieldId)
{
    return record.GetFieldInt(fieldId, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
}

// The inbreeding and relationship figures of the pair, from the animal register's parent links;
// FALSE for any other key.
BOOL AnswerPairCoefficient(const CString& key, LPCTSTR arguments, CRegister* animals, int father, int mother,
                           CString& text)
{
    // The result says whether the key was recognised, not whether a figure was found.
    const bool inbreeding = key.CompareNoCase("InbreedingCoefficient") == 0;
    if (!inbreeding && key.CompareNoCase("RelationshipCoefficient") != 0) return FALSE;
    text.Empty();
    // Without an animal register, or with one whose hook is not a parent link table, the key still
    // counts as answered, with an empty text. The caller then stops and does not pass the key on.
    auto* links = animals ? dynamic_cast<CParentLinkTable*>(animals->GetHook()) : nullptr;
    if (!links) return TRUE;
    // Both functions take the mother before the father, the reverse of this function's own
    // parameters.
    text = inbreeding ? GetMatingInbreedingField(*links, mother, father, arguments)
                      : GetMatingRelationshipField(*links, mother, father, arguments);
    return TRUE;
}

// The reports and coefficients both types answer for their father and mother.
BOOL AnswerPairField(const CString& key, LPCTSTR arguments, CRegister* animals, int father, int mother,
                     const CPartialDate& born, CString& text)
{
    // The coefficients are tried only when the key is not one of the reports.
    return WritePairReport(key, arguments, animals, father, mother, born, text) ||
           AnswerPairCoefficient(key, arguments, animals, father, mother, text);
}

CString DateFormatFor(int options)
{
    // Option 1 selects the export format; every other value gets the output format.
    return options == 1 ? ExportDateFormat : OutputDateFormat;
}

} // namespace

CString CMatingRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    // Keys are tried in turn, ignoring case: litter counts, the pair's reports and coefficients,
    // the mating's own values, then the base class. A null name becomes an empty key, which
    // matches none of the names compared here.
    const CString key = name ? name : "";
    for (const CLitterCountKey& count : kLitterCountKeys)
        if (key.CompareNoCase(count.key) == 0) {
            CString text;
            // A count of none is written as "0", not as an empty text.
            text.Format("%d", CountLitterMates(count.registrationOnly, count.sex));
            return text;
        }
    CString text;
    if (AnswerPairField(key, arguments, GetAnimalRegister(), ParentOf(*this, mating_fields::kFather),
                        ParentOf(*this, mating_fields::kMother), GetDate(mating_fields::kDateOfBirth), text))
        return text;
    if (key.CompareNoCase("MatingDates") == 0) return FormatMatingDates(options);
    if (key.CompareNoCase("ExpectedDateOfBirth") == 0) return FormatExpectedDateOfBirth(options);
    if (key.CompareNoCase("ReadyWhenDate") == 0) return FormatReadyWhenDate(options);
    if (key.CompareNoCase("ReadyWhenPeriod") == 0) return FormatWeeksAndDays(GetReadyInDays());
    if (key.CompareNoCase("TotalCharge") == 0) return FormatTotalCharge();
    return CRecord::GetComputedFieldValue(name, arguments, options);
}

CString CTrialMatingRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    const CString key = name ? name : "";
    CString text;
    // A trial mating passes an empty date of birth for its offspring, and the rest of the path is
    // the one a real mating takes.
    if (AnswerPairField(key, arguments, AnimalRegisterOf(m_pRegister),
                        ParentOf(*this, trial_mating_fields::kFather),
                        ParentOf(*this, trial_mating_fields::kMother), CPartialDate(), text))
        return text;
    return CRecord::GetComputedFieldValue(name, arguments, options);
}

CRegister* CMatingRecord::GetAnimalRegister() const
{
    return AnimalRegisterOf(m_pRegister);
}

CPartialDate CMatingRecord::GetDate(int fieldId)
{
    CPartialDate date;
    // The empty date given as default comes back when the field has no value, so callers test
    // IsEmpty.
    GetFieldTripleOrDefault(date, fieldId, CPartialDate(), CFieldType::kCurrentValues);
    return date;
}

CString CMatingRecord::FormatMatingDates(int options)
{
    const CString format = DateFormatFor(options);
    const CPartialDate start = GetDate(mating_fields::kStartDate);
    const CPartialDate end = GetDate(mating_fields::kEndDate);
    CString text = start.Format(format);
    // The end is added only when it differs from the start, so a mating on a single day shows one
    // date.
    if (!end.IsEmpty() && !(end == start)) text += " to " + end.Format(format);
    return text;
}

int CMatingRecord::GetGestationDays()
{
    const int mother = ParentOf(*this, mating_fields::kMother);
    CRegister* animals = GetAnimalRegister();
    if (animals && mother != CRecordSchema::kNoRecord) {
        // The holder stays in scope while the mother's text is read from the record it gives.
        CRecordPtr holder(animals, mother);
        int days = -1;
        // A period that is blank, not a whole number or negative falls through to the default.
        // Zero is accepted and returned, and the date functions then answer with an empty text
        // because they need at least one day.
        if (CRecord* record = holder.Get();
            record && ParseWholeDays(AnimalText(*record, animal_fields::kGestationPeriod), days) && days >= 0)
            return days;
    }
    return DefaultDaysGestation;
}

int CMatingRecord::GetReadyInDays()
{
    // The answer is -1 when the entry is no whole number, and no default is applied here. A
    // negative entry comes back as written, so test for less than 1 and not for -1 alone.
    int days = -1;
    return ParseWholeDays(GetFieldTextOrDefault(mating_fields::kReadyIn, "", CFieldType::kCurrentValues),
                          days)
               ? days
               : -1;
}

CString CMatingRecord::FormatExpectedDateOfBirth(int options)
{
    // Without a start there is nothing to count from.
    CPartialDate due = GetDate(mating_fields::kStartDate);
    const int days = GetGestationDays();
    // For example, a start on 1 March with 63 days of gestation gives 3 May.
    if (due.IsEmpty() || days < 1) return CString();
    due.AddDays(days);
    return due.Format(DateFormatFor(options));
}

CString CMatingRecord::FormatReadyWhenDate(int options)
{
    // A recorded date of birth wins. Without one the expected date is worked out from the start
    // and the gestation, as in FormatExpectedDateOfBirth.
    CPartialDate date = GetDate(mating_fields::kDateOfBirth);
    if (date.IsEmpty()) {
        date = GetDate(mating_fields::kStartDate);
        const int days = GetGestationDays();
        if (date.IsEmpty() || days < 1) return CString();
        date.AddDays(days);
    }
    // An entry below 1 gives way to the default, and a default below 1 leaves the date blank. With
    // birth on 3 May and 56 days, the result is 28 June.
    int ready = GetReadyInDays();
    if (ready < 1) ready = DefaultDaysReadyWhen;
    if (ready < 1) return CString();
    date.AddDays(ready);
    return date.Format(DateFormatFor(options));
}

CString CMatingRecord::FormatTotalCharge()
{
    std::int64_t hundredths = 0;
    bool any = false;
    for (int fieldId : {mating_fields::kFee, mating_fields::kCosts}) {
        if (IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) continue;
        const CCurrencyAmount amount = GetFieldPair(fieldId, CFieldType::kCurrentValues);
        // Widened to 64 bits before the multiplication, so large amounts do not overflow an int.
        // The sign is kept apart from the digits: a fee of -5.25 counts as 525 and is then
        // subtracted, so with costs of 20.00 the sum is 1475.
        const std::int64_t value = std::int64_t(amount.GetWholeUnits()) * 100 + amount.GetHundredths();
        hundredths += amount.IsNegative() ? -value : value;
        any = true;
    }
    // Tells nothing entered from a sum of zero: two empty fields give an empty text, while 10.00
    // and -10.00 give a formatted zero.
    if (!any) return CString();
    // Whole hundredths, so that 10.00 and 2.50 make exactly 12.50 and a sum beyond what one amount
    // holds is still shown as it is.
    return FormatCurrencyHundredths(hundredths, PositiveOutputCurrencyFormat, NegativeOutputCurrencyFormat,
                                    PreferredCurrencySettings());
}
