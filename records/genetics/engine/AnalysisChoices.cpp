/*
 * Prepares and checks the input of the genetics analysis dialogs. FindAnalysisGenesSection comes
 * first: it goes from the starting record to an animal and from there to a genes section, which
 * the list functions and parsers then take. The lists walk that section's genes by number and
 * split them into polygenes and discrete genes. The parsers report bad input as a message and
 * return an empty string on success.
 */
#include "records/genetics/engine/AnalysisChoices.h"

#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/UserGenetics.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "store/schema/FieldType.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/Split.h"

namespace {

// Without a description the separator is dropped too, so a gene "A" is shown as "A" and not as "A-
// ".
CString LabelOf(const CString& name, const CString& description, LPCTSTR separator)
{
    return description.IsEmpty() ? name : name + separator + description;
}

// The father link of a pairing's record type; 0 for a type that has none.
int FatherFieldOf(int typeIndex)
{
    if (typeIndex == kMatingTypeIndex) return mating_fields::kFather;
    if (typeIndex == kTrialMatingTypeIndex) return trial_mating_fields::kFather;
    return 0;
}

} // namespace

const CGeneticsConfigParser* FindAnalysisGenesSection(const CUserGenetics& config, CRegister& records, int r)
{
    CRegister* animals = &records;
    int animal = r;
    if (records.GetTypeIndex() != kAnimalTypeIndex) {
        const int fatherField = FatherFieldOf(records.GetTypeIndex());
        // A field number of 0 means the record type has no father link. The record number is
        // checked against the allocated ones before the record is opened.
        if (!fatherField || !records.m_allocated.Contains(r)) return nullptr;
        CRecordPtr pairing(&records, r);
        if (!pairing.Get()) return nullptr;
        // An empty father link gives kNoRecord, which is not tested here; the check of
        // source.Get() below covers the case where no animal is obtained.
        animal = pairing->GetFieldInt(fatherField, CRegister::kNoRecord, CFieldType::kCurrentValues);
        animals = records.GetSiblingRegister(kAnimalTypeIndex);
        if (!animals) return nullptr;
    }
    const CRegisterAnimalSource source(animals, animal);
    if (!source.Get()) return nullptr;
    const CGeneticsConfigParser* section = config.FindSectionForRecord(*source.Get());
    return section ? section->GetGenesSection() : nullptr;
}

CString FormatNoGeneRulesMessage(const CString& recordTitle)
{
    CString message;
    message.Format("Cannot determine gene rules for '%s'", LPCTSTR(recordTitle));
    return message;
}

std::vector<CAnalysisChoice> ListPolygeneChoices(const CGeneticsConfigParser& section)
{
    std::vector<CAnalysisChoice> choices;
    // Gene numbers start at 1, since 0 stands for no gene, and the last one equals the gene count.
    // Within that range the result of GetGene is used without a null test.
    for (UINT gene = 1; gene <= UINT(section.GetGeneCount()); ++gene) {
        if (!section.GetGene(gene)->IsPolygene()) continue;
        const CString name = section.GetGeneName(gene);
        choices.push_back({name, LabelOf(name, section.GetGeneDescription(gene), "- "), gene});
    }
    return choices;
}

std::vector<CAnalysisChoice> ListAlleleChoices(const CGeneticsConfigParser& section)
{
    std::vector<CAnalysisChoice> choices;
    for (UINT gene = 1; gene <= UINT(section.GetGeneCount()); ++gene) {
        const CGeneDefinition* definition = section.GetGene(gene);
        if (definition->IsPolygene()) continue;
        for (UINT allele : definition->GetAlleles()) {
            const CString name = section.GetSymbolText(allele);
            // m_nGene holds the gene the allele belongs to, not the allele's own code; the entries
            // of one gene differ by their names. Two alleles of gene 3 give two entries that both
            // carry 3.
            choices.push_back({name, LabelOf(name, section.GetSymbolDescription(allele), "- "), gene});
        }
    }
    return choices;
}

std::vector<CAnalysisChoice> ListDiscreteGeneChoices(const CGeneticsConfigParser& section)
{
    std::vector<CAnalysisChoice> choices;
    for (UINT gene = 1; gene <= UINT(section.GetGeneCount()); ++gene) {
        if (section.GetGene(gene)->IsPolygene()) continue;
        const CString name = section.GetGeneName(gene);
        choices.push_back({name, LabelOf(name, section.GetGeneDescription(gene), " - "), gene});
    }
    return choices;
}

// Recognised genes are kept even when a message is returned: for "A, X, B" with X unknown, genes
// receives A and B and the message names X. A name typed twice is added twice.
CString ParseGeneList(const CGeneticsConfigParser& section, const CString& text, std::vector<UINT>& genes)
{
    genes.clear();
    CStringArray names;
    SplitString(text, names, " ,", 0);
    CString unknown;
    for (int i = 0; i < names.GetCount(); ++i) {
        const CString& name = names[i];
        // An empty piece, such as one between the comma and the blank of "a, b", is skipped rather
        // than reported as unknown.
        if (name.IsEmpty()) continue;
        const UINT gene = section.FindGene(name);
        // The test for 0 must come first, because GetGene is dereferenced right after it.
        if (!gene || section.GetGene(gene)->IsPolygene()) {
            if (!unknown.IsEmpty()) unknown += ", ";
            unknown += name;
            continue;
        }
        genes.push_back(gene);
    }
    if (unknown.IsEmpty()) return CString();
    CString message;
    message.Format("unknown discrete gene(s): %s", LPCTSTR(unknown));
    return message;
}

CString ParseTraitExpression(const CString& text, const CGeneticsConfigParser& section, int sex,
                             std::unique_ptr<CExprNode>& tree)
{
    // The context lives on this stack frame and is handed to the parser by address, for
    // NewGenotypeCondition to use while the text is read.
    CGenotypeCondition::CParseContext context{&section, sex, AllelePairsAnyAllele | AllelePairsRanges};
    const CString error = ParseExpression(text, tree, &context, NewGenotypeCondition, '(', ')');
    if (error.IsEmpty()) return CString();
    // Drops whatever part of the tree was built before the error, so that the caller gets null
    // together with the message.
    tree.reset();
    CString message;
    message.Format("invalid genetic expression '%s' - %s", LPCTSTR(text), LPCTSTR(error));
    return message;
}
