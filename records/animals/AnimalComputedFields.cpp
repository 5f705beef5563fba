// The animal's answers to output keys: its own derived texts and counts, its inbreeding figures, and
// the answers of the reports and of genetics installed by their libraries, the empty text until then.
#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalReportFields.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"

using namespace animal_fields;

namespace {

// Keys that only switch the ancestors report's background markup; compared in their exact case.
constexpr const char* kAncestorBackgroundKeys[] = {"AncestorBkHTMLOn", "AncestorBkHTMLOff",
                                                   "AncestorBkEscape"};

// Keys answered by reports and genetics the program does not have yet, or whose answer is not installed:
// never "!key", so that forms and exports that name them show nothing rather than an error mark.
constexpr const char* kPendingReportKeys[] = {
    "CommonAncestors",
    "AllAncestors",
    "AncestorAnalysis",
    "ZavedudodiInfo",
    "Descendants",
    "DescendantsAnalysis",
    "ReversePedigree",
    "ReversePedigreeCompact",
    "ReversePedigreeDeduplicated",
    "ReversePedigreeCompactDeduplicated",
    "Breedings",
    "GeneInheritanceProbabilities",
    "PolygenicFamilialAnalysis",
    "AllGenotypes",
    "AssumedGenotype",
    "Phenotype",
    "PhenotypeWithCarriedTraits",
    "CarriedTraits",
};

struct CAnimalCount
{
    LPCTSTR key;
    int fieldId;
};

constexpr CAnimalCount kCounts[] = {
    {"MatingCount", kMatingCount},
    {"TrialMatingCount", kTrialMatingCount},
    {"ShowRecordCount", kShowRecordCount},
    {"VetRecordCount", kVetRecordCount},
    {"VaccinationRecordCount", kVaccinationRecordCount},
    {"AccountingRecordCount", kAccountingRecordCount},
    {"OffspringCount", kOffspringCount},
    {"AppointmentRecordCount", kAppointmentRecordCount},
};

} // namespace

CString CAnimalRecord::GetInbreedingCoefficientText(LPCTSTR arguments)
{
    auto* pTable = m_pRegister ? dynamic_cast<CParentLinkTable*>(m_pRegister->GetHook()) : nullptr;
    if (!pTable || m_nRecordNumber == kNoRecordNumber) return CString();
    // The committed links answer: while an update is open (an entry dialog's), the table gives the
    // empty result.
    return GetAnimalInbreedingField(*pTable, m_nRecordNumber, arguments);
}

BOOL CAnimalRecord::GetComputedFieldInputs(const CString& name, CIdArray& fieldIds) const
{
    static constexpr struct
    {
        LPCTSTR name;
        int fields[3];
    } kInputs[] = {
        {"SexAndStatus", {kSex, kStatus}},
        {"FullTitledName", {kName, kFullTitle, kSuffix}},
        {"ShortTitledName", {kName, kShortTitle, kSuffix}},
        {"InbreedingCoefficient", {}},
    };
    for (const auto& inputs : kInputs) {
        if (name.CompareNoCase(inputs.name) != 0) continue;
        for (const int field : inputs.fields)
            if (field != 0) fieldIds.Add(DWORD(field));
        return TRUE;
    }
    return FALSE;
}

CString CAnimalRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    const CString key = name ? name : "";
    for (const char* exact : kAncestorBackgroundKeys)
        if (key == exact) return CString();
    if (CString report; AnswerAnimalReportField(*this, key, arguments, report)) return report;
    if (CString genetics; AnswerAnimalGeneticsField(*this, key, arguments, genetics)) return genetics;
    for (const char* pending : kPendingReportKeys)
        if (key.CompareNoCase(pending) == 0) return CString();
    if (key.CompareNoCase("Variety") == 0) return GetVarietyText();
    if (key.CompareNoCase("GestationPeriodDescription") == 0) return GetGestationPeriodDescription();
    if (key.CompareNoCase("FullTitledName") == 0) return GetFullTitledName();
    if (key.CompareNoCase("ShortTitledName") == 0) return GetShortTitledName();
    if (key.CompareNoCase("AdditionalBreeders") == 0) return GetAdditionalBreeders();
    if (key.CompareNoCase("AllBreeders") == 0) return GetAllBreeders();
    if (key.CompareNoCase("AdditionalOwners") == 0) return GetAdditionalOwners();
    if (key.CompareNoCase("AllOwners") == 0) return GetAllOwners();
    if (key.CompareNoCase("GenderAsAncestor") == 0) return GetGenderAsAncestor();
    if (key.CompareNoCase("SexAndStatus") == 0) return GetSexAndStatus(arguments);
    if (key.CompareNoCase("InbreedingCoefficient") == 0) return GetInbreedingCoefficientText(arguments);
    for (const CAnimalCount& count : kCounts)
        if (key.CompareNoCase(count.key) == 0) return GetLinkCountText(*this, count.fieldId);
    return CRecord::GetComputedFieldValue(name, arguments, options);
}
