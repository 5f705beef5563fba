/*
 * Connects animal records to the loaded genetics configuration. InstallAnimalGenetics registers
 * the functions that answer computed fields, write pair reports and run the parentage check;
 * control enters through those or through the public functions. The assumed genotype and phenotype
 * texts go through DetermineWithAssumed, whose section pointer may be dereferenced only after it
 * returns true. The parentage check works in two stages on one list of lines: CheckGenotypeRules
 * empties the list and tests the record against its section, then VerifyAnimalGenotype appends
 * what the parents' genotypes say.
 */
#include "records/genetics/engine/AnimalRecordGenetics.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneInheritanceReport.h"
#include "records/genetics/engine/PolygenicFamilyReport.h"
#include "records/genetics/engine/GeneticsRecordCheck.h"
#include "records/genetics/engine/GenotypeVerification.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "pedigree/analysis/ParentLinkChecks.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "persist/LineBreaks.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalReportFields.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/matings/PairReports.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/Split.h"

#include <memory>
#include <vector>

namespace {

// StoreGenotypeInRecord pairs these fields with its texts by index and rewrites exactly the fields
// listed here. The list has to name the same fields as the one in GetCombinedGenotype, or a stored
// genotype would not be read back whole.
constexpr int kGenotypeFields[] = {kBreedGenotypeField,      kGenotypeField,
                                   kDiseaseGenotypeField,    kCoatPatternGenotypeField,
                                   kCoatColourGenotypeField, kEyeColourGenotypeField};

int RecordSex(CRecord& animal)
{
    return animal.GetFieldInt(kAnimalSexField, kSexUnknown, CFieldType::kCurrentValues);
}

// Tells a field without a value from one that holds something other than female or male: the first
// gets the "sex not specified" answer, the second goes on to PredictGenotype and gets its message.
bool HasSex(CRecord& animal)
{
    return !animal.IsFieldEmpty(kAnimalSexField, CFieldType::kCurrentValues);
}

// The entries the configuration assumed: those of the genotype with assumed alleles whose gene the
// animal's own text does not name.
CGenotype AssumedEntries(const CAnimalGenotype& genotype)
{
    // The comparison is by gene, not by allele. If the text names gene 3 and the genotype with
    // assumed alleles has genes 3 and 7, only the entry of gene 7 is returned.
    CGenotype assumed;
    for (int i = 0; i < genotype.m_assumed.GetCount(); ++i)
        if (!genotype.m_alleles.Find(genotype.m_assumed[i].m_nGene)) assumed.Append(genotype.m_assumed[i]);
    return assumed;
}

// The genotype with the assumed alleles derived, going on without a genotype text; false with the
// reason when it cannot be determined.
bool DetermineWithAssumed(CRecord& animal, CAnimalGenotype& genotype, CString& error)
{
    const CUserGenetics* config = GetGeneticsConfiguration();
    if (!config) {
        error = kGeneticsUnavailableMessage;
        return false;
    }
    // GenotypeNameRole is left out because the animal is asked about for itself, not as a parent
    // in a mating. With GenotypeWithoutText an animal without genotype text still succeeds, with
    // m_alleles empty, as long as a section applies to it.
    return PredictGenotype(*config, CAnimalRecordSource(animal), RecordSex(animal),
                           GenotypeAddAssumed | GenotypeWithoutText, genotype, error);
}

// The labels of the animal register and the loaded breeds database, as the rule check needs them.
class CRegisterCheckFields : public CGeneticsCheckFields
{
public:
    explicit CRegisterCheckFields(const CRegister* animals) : m_pAnimals(animals) {}

    CString GetFieldLabel(UINT fieldId) const override
    {
        return m_pAnimals ? m_pAnimals->GetFieldName(int(fieldId)) : CString();
    }
    bool IsBreedIdentifyingField(UINT fieldId) const override
    {
        const CBreedDatabase* breeds = GetBreedDatabase();
        // The table ends at a row whose field id is 0. Without a breeds database the row starts as
        // null, the loop does not run and no field counts as identifying.
        for (const LookupFieldInfo* row = breeds ? breeds->GetFieldTable() : nullptr; row && row->m_nFieldId;
             ++row)
            if (row->m_nFieldId == int(fieldId)) return (row->m_nFlags & kLookupIdentifying) != 0;
        return false;
    }
    bool FindBreedFields(UINT fieldId, const CString& value,
                         std::vector<std::pair<UINT, CString>>& fields) const override
    {
        CBreedDatabase* breeds = GetBreedDatabase();
        if (!breeds) return false;
        int rows = 0;
        for (const LookupFieldInfo* row = breeds->GetFieldTable(); row && row->m_nFieldId; ++row)
            ++rows;
        // One request for each table row is the upper bound; BuildFieldRequests returns how many
        // it filled, and only those are read afterwards. The array must outlive FetchByKey, since
        // the texts are copied out of it below.
        std::unique_ptr<LookupFieldRequest[]> requests(new LookupFieldRequest[size_t(rows)]);
        CIdArray excluded;
        // The key field is excluded because its value is what the breed is looked up by, so
        // comparing it again would tell nothing.
        excluded.Add(fieldId);
        const int count = breeds->BuildFieldRequests(requests.get(), excluded);
        if (!breeds->FetchByKey(int(fieldId), value, count, requests.get())) return false;
        // Emptied only after the lookup succeeds, so a false return leaves the caller's list
        // untouched.
        fields.clear();
        // Only text fields hold values an animal's field can be compared with as text.
        for (int n = 0; n < count; ++n)
            if (requests[size_t(n)].m_pText)
                fields.emplace_back(UINT(requests[size_t(n)].m_nFieldId), *requests[size_t(n)].m_pText);
        return true;
    }

private:
    const CRegister* m_pAnimals;
};

// The parent of the link as a field source held for the verification; none when not linked.
CRegisterAnimalSource ParentSource(CRecord& animal, int linkField)
{
    // A link without a value reads as kNone. CRegisterAnimalSource then has no source for it, and
    // its Get gives null for that parent.
    return CRegisterAnimalSource(animal.m_pRegister, animal.GetFieldInt(linkField, CParentLinkTable::kNone,
                                                                        CFieldType::kCurrentValues));
}

// The gene probabilities that the gene probability forms' merge field asks for, of the subject (none
// for a pair's offspring) from its own genotype and its ancestors', lines ending in a line feed; FALSE
// for another key.
BOOL AnswerGeneInheritance(const CString& key, LPCTSTR arguments, CRegister* animals, int sex, int subject,
                           int father, int mother, CString& value)
{
    CStringArray parameters;
    SplitStringAt(arguments ? arguments : "", parameters, ',', SplitTrim | SplitKeepEmpty);
    CGeneInheritanceParams params;
    if (!params.ParseField(key, parameters)) return FALSE;
    // From here on the key is recognized. Without a register the answer is still TRUE, with an
    // empty text, so the caller does not go on to try the key elsewhere; for a foreign key the
    // value is left alone.
    value.Empty();
    if (animals) value = params.Compute(*animals, sex, subject, father, mother);
    return TRUE;
}

// The polygene statistics of the group of relatives that the polygenic familial analysis forms' merge
// field names, from the parents given; FALSE for another key.
BOOL AnswerPolygenicFamily(const CString& key, LPCTSTR arguments, CRegister* animals, int father, int mother,
                           CString& value)
{
    CStringArray parameters;
    SplitStringAt(arguments ? arguments : "", parameters, ',', SplitTrim | SplitKeepEmpty);
    CPolygenicFieldParams params;
    if (!params.ParseField(key, parameters)) return FALSE;
    value.Empty();
    if (animals) value = params.Compute(*animals, father, mother);
    return TRUE;
}

// A mating's or trial mating's report of its prospective offspring, of either sex.
BOOL WriteGeneticsPairReport(const CPairReportRequest& request, CString& text)
{
    // The offspring does not exist yet, so it has neither a sex nor a record number. The polygenic
    // report is tried only when the first function does not know the key.
    return AnswerGeneInheritance(request.key, request.arguments, request.animals, kSexUnknown,
                                 CParentLinkTable::kNone, request.father, request.mother, text) ||
           AnswerPolygenicFamily(request.key, request.arguments, request.animals, request.father,
                                 request.mother, text);
}

BOOL AnswerGeneticsField(CAnimalRecord& animal, const CString& key, LPCTSTR arguments, CString& value)
{
    const int father = animal.GetFieldInt2(kAnimalFatherField, CParentLinkTable::kNone, 0);
    const int mother = animal.GetFieldInt2(kAnimalMotherField, CParentLinkTable::kNone, 0);
    // The reports are tried before the fixed keys, and they write to a local text because their
    // line breaks still have to be converted before they reach the value.
    if (CString report; AnswerGeneInheritance(key, arguments, animal.m_pRegister, RecordSex(animal),
                                              animal.m_nRecordNumber, father, mother, report) ||
                        AnswerPolygenicFamily(key, arguments, animal.m_pRegister, father, mother, report)) {
        // Forms and exports break lines on carriage return and line feed.
        value.Empty();
        AddCarriageReturns(value, report);
        return TRUE;
    }
    static constexpr struct
    {
        const char* key;
        int mode;
    } kPhenotypes[] = {{"Phenotype", PhenotypeVisible},
                       {"PhenotypeWithCarriedTraits", PhenotypeAndCarried},
                       {"CarriedTraits", PhenotypeCarriedOnly}};
    if (key.CompareNoCase("AssumedGenotype") == 0) {
        value = GetAssumedGenotypeText(animal);
        return TRUE;
    }
    for (const auto& phenotype : kPhenotypes)
        if (key.CompareNoCase(phenotype.key) == 0) {
            // Not quiet, so a form shows the reason when the phenotype cannot be determined
            // instead of a blank.
            value = GetPhenotypeText(animal, phenotype.mode, false);
            return TRUE;
        }
    return FALSE;
}

CString GeneticsCheckUnavailable()
{
    return CheckGeneticsAvailable();
}

// The rule check's lines, and only when none of them is an error the verification's.
void CheckAnimalGenetics(CRegister& animals, int r, CStringArray& lines)
{
    // The holder has to live until the end of the function, because both checks work on the record
    // it gives. When there is no record, the lines are left as the caller passed them.
    CRecordPtr holder(&animals, r);
    CRecord* animal = holder.Get();
    if (!animal) return;
    // This call must come first, since it empties the list; run after the verification it would
    // discard that one's lines.
    CheckGenotypeRules(*animal, lines);
    // The first letter of a line is its kind. "Eunable to determine gene rules", for example,
    // stops here, so the verification is not attempted when no section applies.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        if (lines[i].Left(1) == "E") return;
    VerifyAnimalGenotype(*animal, false, lines);
}

} // namespace

CString GetAssumedGenotypeText(CRecord& animal)
{
    if (!DisplayAssumedGenotypes) return CString();
    if (!HasSex(animal)) return "unavailable - sex not specified";
    CAnimalGenotype genotype;
    CString error;
    if (!DetermineWithAssumed(animal, genotype, error)) return error;
    // The section pointer is set whenever DetermineWithAssumed succeeds, so it needs no test here.
    return AssumedEntries(genotype).ToText(*genotype.m_pSection);
}

CString GetPhenotypeText(CRecord& animal, int mode, bool quiet, CString* assumed)
{
    if (!HasSex(animal)) return quiet ? CString() : CString("unavailable - sex not specified");
    CAnimalGenotype genotype;
    CString error;
    if (!DetermineWithAssumed(animal, genotype, error)) return quiet ? CString() : error;
    // Written only on success: after any earlier return *assumed still holds what the caller put
    // there. An unknown mode returns an empty text below but has already filled *assumed.
    if (assumed) *assumed = AssumedEntries(genotype).ToText(*genotype.m_pSection);
    switch (mode) {
    case PhenotypeVisible:
        // Each mode passes m_alleles, the alleles read from the animal's own text; the assumed
        // entries reach the caller only through *assumed.
        return genotype.m_pSection->DescribeGenotype(genotype.m_alleles, DescribePhenotype);
    case PhenotypeAndCarried:
        return genotype.m_pSection->DescribeGenotype(genotype.m_alleles, DescribeWithCarriedTraits);
    case PhenotypeCarriedOnly:
        return genotype.m_pSection->DescribeGenotype(genotype.m_alleles, DescribeCarriedTraits);
    default:
        return CString();
    }
}

void CheckGenotypeRules(CRecord& animal, CStringArray& messages, CStringArray* consistent)
{
    messages.RemoveAll();
    if (consistent) consistent->RemoveAll();
    const CAnimalRecordSource source(animal);
    const CUserGenetics* config = GetGeneticsConfiguration();
    // A missing configuration and a configuration without a fitting section end in the same
    // message.
    const CGeneticsConfigParser* section = config ? config->FindSectionForRecord(source) : nullptr;
    if (!section) {
        messages.Add("Eunable to determine gene rules");
        return;
    }
    CheckRecordAgainstGenetics(*section, GetCombinedGenotype(source), source, RecordSex(animal),
                               CRegisterCheckFields(animal.m_pRegister), messages, consistent);
}

void VerifyAnimalGenotype(CRecord& animal, bool reportAlways, CStringArray& messages,
                          CMatingOutcomeTable* possible)
{
    // Both sources stay in local variables because Get returns pointers into them, which must
    // remain valid during VerifyGenotype.
    const CRegisterAnimalSource mother = ParentSource(animal, kAnimalMotherField),
                                father = ParentSource(animal, kAnimalFatherField);
    // VerifyGenotype needs a table to fill; this one serves when the caller did not ask for the
    // possible offspring.
    CMatingOutcomeTable local;
    VerifyGenotype(CAnimalRecordSource(animal), RecordSex(animal), mother.Get(), father.Get(), reportAlways,
                   messages, possible ? *possible : local);
}

void StoreGenotypeInRecord(const CGeneticsConfigParser& section, const CGenotype& genotype, CRecord& record,
                           int mode)
{
    CString texts[std::size(kGenotypeFields)];
    const int flags = (mode & StoreGenotypeWithAbsent) ? GeneTextAbsent : 0;
    for (int i = 0; i < genotype.GetCount(); ++i) {
        const CGeneDefinition* gene = section.GetGene(genotype[i].m_nGene);
        // An entry whose gene the section does not know is skipped, as there is no category to
        // choose a field by.
        if (!gene) continue;
        for (size_t f = 0; f < std::size(kGenotypeFields); ++f) {
            if (kGenotypeFields[f] != gene->GetGenotypeField()) continue;
            // The space goes only between entries: two coat colour entries "Aa" and "Bb" end up as
            // "Aa Bb" in that field.
            if (!texts[f].IsEmpty()) texts[f] += ' ';
            texts[f] += genotype[i].ToText(section, flags);
        }
    }
    // Fields that received nothing are written too. Otherwise an old text would stay in the record
    // and be joined with the new genotype at the next reading.
    for (size_t f = 0; f < std::size(kGenotypeFields); ++f)
        record.SetFieldText(kGenotypeFields[f], texts[f]);
}

void InstallAnimalGenetics()
{
    SetAnimalGeneticsFieldAnswer(AnswerGeneticsField);
    AddPairReportWriter(WriteGeneticsPairReport);
    CAnimalGeneticsCheck check;
    check.unavailable = GeneticsCheckUnavailable;
    check.check = CheckAnimalGenetics;
    SetAnimalGeneticsCheck(check);
}
