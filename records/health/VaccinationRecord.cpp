/*
 * Gives the vaccination type its own behaviour on top of CHealthRecord: the rules the shared code
 * reads through Rules(), the hook for follow-ups, the sample records and the entry sheet. Its one
 * computed value is the summary, worked out afresh from the type fields at each call and not
 * stored. Forms and record names reach it by the name "Summary" through GetComputedFieldValue,
 * while the hook calls GetSummary directly.
 */
#include "records/health/VaccinationRecord.h"

#include "records/health/VaccinationHook.h"
#include "records/health/HealthEntrySheets.h"
#include "records/health/HealthVersions.h"
#include "records/health/VaccinationFields.h"
#include "records/health/VaccinationSchema.h"
#include "resources/health.h"
#include "store/indexes/SampleRecords.h"
#include "store/schema/FieldType.h"
#include "text/Fold.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace vf = vaccination_fields;

IMPLEMENT_DYNCREATE(CVaccinationRecord, CHealthRecord)

namespace {

// Filled by position, so the entries must keep the member order of CHealthTypeRules. Two
// neighbours of the same type, such as the animal and vet fields, could be swapped without a
// compile error.
const CHealthTypeRules kVaccinationRules = {
    &VaccinationVersionFields,
    vf::kAnimal,
    vf::kVet,
    "s-j-all-byanimal",
    "s-j-all-byvet",
    "Vaccination records concerning %s",
    ID_VACCINATION_SEARCH_SAME_ANIMAL,
    ID_VACCINATION_SEARCH_SAME_VET,
    ID_VACCINATION_TAG_SAME_ANIMAL,
    ID_VACCINATION_TAG_SAME_VET,
    {vf::kHasAddedVetRecord, 0},
};

constexpr int kVaccinationSampleFields[] = {vf::kAnimal,      vf::kVet,          vf::kDate,
                                            vf::TypeField(1), vf::BrandField(1), vf::BatchNumbersField(1),
                                            vf::TypeField(2), vf::BrandField(2), vf::BatchNumbersField(2)};
// One flat list, nine texts to a record, in the order of kVaccinationSampleFields: 27 texts make 3
// records. A field added there needs a text added to each record here, or the later texts shift to
// the wrong fields.
constexpr LPCTSTR kVaccinationSampleTexts[] = {"~animal11name~",
                                               "~Vet1Name~",
                                               "28/02/~Y1~",
                                               "~whatfor1~",
                                               "~vacctype1~",
                                               "876876",
                                               "",
                                               "",
                                               "",
                                               "~animal11name~",
                                               "~Vet1Name~",
                                               "28/01/~Y1~",
                                               "~whatfor2~",
                                               "~vacctype2~",
                                               "1234xy",
                                               "~whatfor3~",
                                               "~vacctype3~",
                                               "LKJ876543",
                                               "~animal8name~",
                                               "~Vet2Name~",
                                               "29/01/~Y1~",
                                               "~whatfor1~",
                                               "~vacctype1~",
                                               "098765DF",
                                               "~whatfor2~",
                                               "~vacctype2~",
                                               "LKJ545664433"};
constexpr int kVaccinationSampleFieldCount = int(std::size(kVaccinationSampleFields));

} // namespace

CVaccinationRecord::CVaccinationRecord()
{
    // The first record made also builds the schema if nothing has asked for it yet.
    m_pSchema = &VaccinationSchema();
    SizeValueArrays();
}

CRegisterHook* CVaccinationRecord::CreateRegisterHook(CRegister* pRegister) const
{
    return new CVaccinationHook(pRegister);
}

CRecord* CVaccinationRecord::Clone() const
{
    // The smart pointer frees the copy should CopyFrom throw; after release the caller has the
    // only pointer to it.
    auto copy = std::make_unique<CVaccinationRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

const CHealthTypeRules& CVaccinationRecord::Rules() const
{
    return kVaccinationRules;
}

CString CVaccinationRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    if (CString(name).CompareNoCase("Summary") == 0) return GetSummary();
    return CHealthRecord::GetComputedFieldValue(name, arguments, options);
}

// Collects the types, sorts them, drops repeats and joins the rest. Sets holding "Rabies",
// nothing, "flu" and "rabies" give "flu, Rabies": the empty set is skipped, and the spelling of
// set 1 wins over that of set 4.
CString CVaccinationRecord::GetSummary()
{
    std::vector<CString> types;
    for (int n = 1; n <= vf::kSetCount; ++n) {
        const CString type = GetFieldTextOrDefault(vf::TypeField(n), "", CFieldType::kCurrentValues);
        if (!type.IsEmpty()) types.push_back(type);
    }
    // Stable, so of two types equal but for case or accents the one of the lower set stays.
    std::stable_sort(types.begin(), types.end(),
                     [](const CString& a, const CString& b) { return CompareFoldedNoCase(a, b) < 0; });
    // Only neighbours are compared, so this needs the sort above and the same folded comparison.
    // The vector is not shortened; what lies from last onwards is leftover and must not be read.
    const auto last = std::unique(types.begin(), types.end(), [](const CString& a, const CString& b) {
        return CompareFoldedNoCase(a, b) == 0;
    });
    CString summary;
    for (auto it = types.begin(); it != last; ++it) {
        // Works as a test for the first entry because empty types were left out above.
        if (!summary.IsEmpty()) summary += ", ";
        summary += *it;
    }
    return summary;
}

void CVaccinationRecord::AddSampleData(CRegister& reg, const CNamedStringMap& terms)
{
    AddSampleRecords(reg, terms, kVaccinationSampleFields, kVaccinationSampleFieldCount,
                     kVaccinationSampleTexts,
                     int(std::size(kVaccinationSampleTexts)) / kVaccinationSampleFieldCount);
}

CString CVaccinationRecord::GetSummaryTemplate()
{
    // The summary line is filled from the computed value, so it covers the types of all eight
    // sets.
    return "    ~Date~: <Date>\n    ~Animal~: <RavoFullTitledName>\n    ~Summary~: <Summary>\n";
}

CRecordEntryWindow* CVaccinationRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                        CWnd* pParent)
{
    const CHealthEntrySheetMaker maker = HealthEntrySheetMakers().vaccination;
    return maker ? maker(*this, newRecord, entryFlags, caption, pParent) : nullptr;
}
