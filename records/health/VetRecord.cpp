/*
 * Supplies what sets a vet record apart from the other health records: its schema, its rules
 * table, its hook, its sample data and its entry sheet. CHealthRecord reaches the table through
 * Rules(), while the constructor ties each object to the shared VetSchema(). The entry sheet comes
 * through an installed maker, so this code does not depend on the window classes.
 */
#include "records/health/VetRecord.h"

#include "records/health/VetHook.h"
#include "records/health/HealthEntrySheets.h"
#include "records/health/HealthVersions.h"
#include "records/health/VetFields.h"
#include "records/health/VetSchema.h"
#include "resources/health.h"
#include "store/indexes/SampleRecords.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CVetRecord, CHealthRecord)

namespace {

// The values are matched to the members of CHealthTypeRules by position, so swapping two of the
// same type, such as the two index names, would still compile.
const CHealthTypeRules kVetRules = {
    &VetVersionFields,
    vet_fields::kAnimal,
    vet_fields::kVet,
    "s-v-all-byanimal",
    "s-v-all-byvet",
    "Vet records concerning %s",
    ID_VET_SEARCH_SAME_ANIMAL,
    ID_VET_SEARCH_SAME_VET,
    ID_VET_TAG_SAME_ANIMAL,
    ID_VET_TAG_SAME_VET,
    {vet_fields::kHasAddedAccountingRecord, vet_fields::kHasAddedAppointmentRecord},
};

// The order here is the column order of the texts below: animal, vet, date, summary, fee.
constexpr int kVetSampleFields[] = {vet_fields::kAnimal, vet_fields::kVet, vet_fields::kVisitDate,
                                    vet_fields::kSummary, vet_fields::kFee};
constexpr LPCTSTR kVetSampleTexts[] = {
    "~animal11name~",
    "~Vet1Name~",
    "28/02/~Y1~",
    "Vaccination for ~whatfor1~",
    "25",
    "~animal11name~",
    "~Vet1Name~",
    "28/01/~Y1~",
    "Vaccination for ~whatfor2~, ~whatfor3~",
    "55",
    "~animal8name~",
    "~Vet2Name~",
    "29/01/~Y1~",
    "Vaccination for ~whatfor1~, ~whatfor2~",
    "38.50",
    "~animal11name~",
    "~Vet1Name~",
    "17/01/~Y1~",
    "Minor teeth operation - scaling etc",
    "52",
    "~animal11name~",
    "~Vet1Name~",
    "08/03/~Y1~",
    "Investigation of lump on ear",
    "11.50",
};
constexpr int kVetSampleFieldCount = int(std::size(kVetSampleFields));

} // namespace

CVetRecord::CVetRecord()
{
    // The schema is set before the arrays are sized, so that sizing can rely on it.
    m_pSchema = &VetSchema();
    SizeValueArrays();
}

CRegisterHook* CVetRecord::CreateRegisterHook(CRegister* pRegister) const
{
    return new CVetHook(pRegister);
}

CRecord* CVetRecord::Clone() const
{
    // The unique_ptr frees the copy if CopyFrom throws; release() then hands ownership to the
    // caller.
    auto copy = std::make_unique<CVetRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

const CHealthTypeRules& CVetRecord::Rules() const
{
    return kVetRules;
}

void CVetRecord::AddSampleData(CRegister& reg, const CNamedStringMap& terms)
{
    // The record count is derived: 25 texts over 5 fields make 5 records. The division drops a
    // remainder, so an incomplete last row would be left out without a message.
    AddSampleRecords(reg, terms, kVetSampleFields, kVetSampleFieldCount, kVetSampleTexts,
                     int(std::size(kVetSampleTexts)) / kVetSampleFieldCount);
}

CString CVetRecord::GetSummaryTemplate()
{
    return "    ~DateOfVisit~: <VisitDate>\n    ~Animal~: <RavoFullTitledName>\n    ~Summary~: <Summary>\n";
}

CRecordEntryWindow* CVetRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                CWnd* pParent)
{
    // Without an installed maker the result is null, which callers must expect.
    const CHealthEntrySheetMaker maker = HealthEntrySheetMakers().vet;
    return maker ? maker(*this, newRecord, entryFlags, caption, pParent) : nullptr;
}
