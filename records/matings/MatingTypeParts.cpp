/*
 * Builds the schema parts that the mating and the trial mating have in common. Each function
 * writes straight into the schema it is given and nothing is kept here between calls, so the
 * entries follow the order in which a type calls these functions. Links and output keys come from
 * constants and a table in this file, the parents' names come from the animal schema, and the
 * layouts are turned into text from the column sets, groupings and export strings the caller
 * passes.
 */
#include "records/matings/MatingTypeParts.h"

#include "records/animals/AnimalSchema.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

constexpr int kAnimalRegister = 1;
constexpr int kSexMale = 1;
constexpr int kSexFemale = 2;
constexpr int kFatherImageCommand = 35248;
constexpr int kMotherImageCommand = 35247;
// Required links: a mating names both parents.
constexpr DWORD kParentFlags = 0x1E;

// Captions may hold terms between tildes, which are passed on unsubstituted. Only the two
// coefficients are marked linkable; the other keys give reports or texts.
struct CPairOutputKey
{
    LPCTSTR key;
    LPCTSTR caption;
    bool linkable;
};

// In the mating's order; the trial mating moves "ExpectedOffspring" up to second place.
const CPairOutputKey kPairOutputKeys[] = {
    {"InbreedingCoefficient", "~InbreedingCoefficient~", true},
    {"RelationshipCoefficient", "~RelationshipCoefficient~", true},
    {"CommonAncestors", "~CommonAncestors~", false},
    {"AllAncestors", "~AllAncestors~", false},
    {"AncestorsAnalysis", "~AncestorsAnalysis~", false},
    {"ZavedudodiInfo", "~ZavedudodiInfo~", false},
    {"Descendants", "~DescendantsListing~", false},
    {"DescendantsAnalysis", "~DescendantsAnalysis~", false},
    {"ReversePedigree", "~ReversePedigree~", false},
    {"ReversePedigreeCompact", "~ReversePedigree~ ~Compact~", false},
    {"ReversePedigreeDeduplicated", "~ReversePedigree~ ~Deduplicated~", false},
    {"ReversePedigreeCompactDeduplicated", "~ReversePedigree~ ~Compact~ & ~Deduplicated~", false},
    {"Breedings", "Breedings", false},
    {"GeneInheritanceProbabilities", "~GeneInheritanceProbabilities~", false},
    {"PolygenicFamilialAnalysis", "~PolygenicFamilialAnalysis~", false},
    {"AllGenotypes", "~AllGenotypes~", false},
    {"Phenotype", "~Phenotype~", false},
    {"PhenotypeWithCarriedTraits", "~Phenotype~ + ~CarriedTraits~", false},
    {"CarriedTraits", "~CarriedTraits~", false},
    {"AssumedGenotype", "~Assumed~ ~Genotype~", false},
};

void AddPairKey(CRecordSchema& schema, const CPairOutputKey& key)
{
    schema.AddFieldName(key.caption, key.key, key.linkable);
}

// The whole column list goes along with the group key; no column is taken out here.
CString MatingLayoutText(const CMatingColumnSet& set, const CMatingGrouping& grouping)
{
    return MakeReportLayoutText(set.columns.data(), int(set.columns.size()), grouping.key, set.configuration);
}

} // namespace

// Gives five lines, so neither label nor key may contain a line feed. MatingDefinition("~Father~",
// "Father", 28) yields "~Father~" three times, then "Father", then "28".
CString MatingDefinition(LPCTSTR label, LPCTSTR key, int width)
{
    CString text;
    text.Format("%s\n%s\n%s\n%s\n%d", label, label, label, key, width);
    return text;
}

void AddMatingParentLinks(CRecordSchema& schema, int fatherId, int fatherLinkId, int motherId,
                          int motherLinkId)
{
    schema.AddLinkField(fatherId, kParentFlags, MatingDefinition("~Father~", "Father", 28), kAnimalRegister,
                        fatherLinkId, "~father~", kSexMale, kFatherImageCommand);
    schema.AddLinkField(motherId, kParentFlags, MatingDefinition("~Mother~", "Mother", 28), kAnimalRegister,
                        motherLinkId, "~mother~", kSexFemale, kMotherImageCommand);
}

// With the flag set the list begins InbreedingCoefficient, ExpectedOffspring,
// RelationshipCoefficient. Without it ExpectedOffspring is not added at all, so the calling type
// has to add that key itself.
void AddPairOutputKeys(CRecordSchema& schema, bool expectedOffspringSecond)
{
    const CPairOutputKey expectedOffspring{"ExpectedOffspring", "~Expected~ ~Offspring~", false};
    for (size_t i = 0; i < std::size(kPairOutputKeys); ++i) {
        AddPairKey(schema, kPairOutputKeys[i]);
        // The place depends on the table's first entry: a key inserted before
        // InbreedingCoefficient would move ExpectedOffspring too.
        if (i == 0 && expectedOffspringSecond) AddPairKey(schema, expectedOffspring);
    }
}

void AddParentLinkedNames(CRecordSchema& schema)
{
    const CRecordSchema& animals = AnimalSchema();
    // The display prefix has its terms substituted at the time of this call, while the key prefix
    // stays the fixed word that stored layouts can refer to.
    animals.AddLinkedFieldNames(schema, SubstitutedTerms("~Father~"), "Father");
    animals.AddLinkedFieldNames(schema, SubstitutedTerms("~Mother~"), "Mother");
}

// Groupings form the outer loop: sets S and T under a plain grouping and one by G give S, T, S by
// G, T by G.
void AddMatingReportLayouts(CRecordSchema& schema, const std::vector<CMatingColumnSet>& sets,
                            const std::vector<CMatingGrouping>& groupings)
{
    for (const CMatingGrouping& grouping : groupings)
        for (const CMatingColumnSet& set : sets)
            schema.AddGroupedByText(set.name, grouping.word, MatingLayoutText(set, grouping), FALSE, FALSE);
}

void AddMatingExportLayouts(CRecordSchema& schema, const std::vector<LPCTSTR>& sampleKeys,
                            LPCTSTR customString)
{
    schema.AddNamedItem(kStandardExportLayout,
                        MakeExportLayoutFromFields(sampleKeys.data(), int(sampleKeys.size())), TRUE, FALSE);
    schema.AddNamedItem("CustomSample", MakeExportLayoutFromString(customString), TRUE, TRUE);
}
