#pragma once
// What the genetics analysis dialogs offer and check: the genes section that applies to the record the
// user started from (a mating or trial mating through its father), the genes, polygenes and alleles of
// that section as the lists show them, a typed list of gene names and a typed trait expression.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CExprNode;
class CGeneticsConfigParser;
class CRegister;
class CUserGenetics;

// One entry of a dialog's list: the name the analysis takes and the text the list shows.
struct CAnalysisChoice
{
    CString m_strName;
    CString m_strLabel;
    UINT m_nGene = 0;
};

// The genes section under the section that applies to record r of the register: an animal's own, a
// mating's or trial mating's father's; null for any other record type, a record without one, or a
// chain of base sets that does not end in a genes section.
const CGeneticsConfigParser* FindAnalysisGenesSection(const CUserGenetics& config, CRegister& records, int r);

// The message when no configuration applies to the record of the title.
CString FormatNoGeneRulesMessage(const CString& recordTitle);

// Every polygene: its name, labelled "name- description" when it has a description.
std::vector<CAnalysisChoice> ListPolygeneChoices(const CGeneticsConfigParser& section);
// Every allele of every discrete gene, in gene order and then the gene's allele order, labelled as the
// polygenes are.
std::vector<CAnalysisChoice> ListAlleleChoices(const CGeneticsConfigParser& section);
// Every discrete gene as the gene chooser lists it: "name - description", or the name alone.
std::vector<CAnalysisChoice> ListDiscreteGeneChoices(const CGeneticsConfigParser& section);

// Reads gene names separated by blanks or commas (case as in the configuration) into gene numbers, in
// the order typed. Names that are unknown or that name a polygene give "unknown discrete gene(s): %s"
// with those names; the genes recognised are returned either way.
CString ParseGeneList(const CGeneticsConfigParser& section, const CString& text, std::vector<UINT>& genes);

// Reads a trait's genetic expression for animals of the sex (0, 1, 2 both): "-" stands for any allele,
// polygene ranges are allowed. The message is "invalid genetic expression '%s' - %s" when it does not
// parse (the tree is then null), else empty.
CString ParseTraitExpression(const CString& text, const CGeneticsConfigParser& section, int sex,
                             std::unique_ptr<CExprNode>& tree);
