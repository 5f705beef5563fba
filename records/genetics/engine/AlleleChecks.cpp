// Which parent an individual of a given sex can have an allele of a sex-linked gene from, and which
// slots of a parent's genotype it can pass on.

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"

CString CGeneticsConfigParser::CheckMaternalAllele(UINT code, int sex, UINT& gene) const
{
    return CheckAlleleOrigin(code, sex, true, gene);
}

CString CGeneticsConfigParser::CheckPaternalAllele(UINT code, int sex, UINT& gene) const
{
    return CheckAlleleOrigin(code, sex, false, gene);
}

CString CGeneticsConfigParser::CheckAlleleOrigin(UINT code, int sex, bool maternal, UINT& gene) const
{
    const UINT symbolGene = IsRealAllele(code) ? GetSymbolGene(code) : 0;
    const CGeneDefinition* definition = GetGene(symbolGene);
    if (!definition) return kMsgInvalidAllele;
    if (definition->IsPolygene()) return kMsgAlleleIsRangeSymbol;

    const int linkage = definition->GetSexLinkage();
    if (sex != kSexUnknown && linkage != kAutosomal) {
        const bool heterogametic = sex == GetHeterogameticSex();
        const bool xy = m_nSexSystem == kSexSystemXY;
        const char* origin = maternal ? "maternal" : "paternal";
        const CString allele = GetSymbolText(code);
        if (linkage == kSharedSexLinked) {
            // The heterogametic sex has its one X from the mother, its one Z from the father.
            if (heterogametic && maternal != xy)
                return FormatGeneticsMessage(kMsgNotInHeterogametic, allele.GetString(), origin);
        } else {
            if (!heterogametic) return FormatGeneticsMessage(kMsgNotInHomogametic, allele.GetString());
            // The Y comes from the father, the W from the mother.
            if (maternal == xy)
                return FormatGeneticsMessage(kMsgOnlyFromOrigin, allele.GetString(),
                                             xy ? "paternal" : "maternal");
        }
    }
    gene = symbolGene;
    return CString();
}

CString CGeneticsConfigParser::CheckRangeSymbol(UINT code, UINT& gene) const
{
    const UINT symbolGene = IsRealAllele(code) ? GetSymbolGene(code) : 0;
    const CGeneDefinition* definition = GetGene(symbolGene);
    if (!definition) return kMsgInvalidRangeSymbol;
    if (!definition->IsPolygene()) return kMsgRangeSymbolIsAllele;
    gene = symbolGene;
    return CString();
}

bool CGeneticsConfigParser::CanPassAllele(UINT gene, int parentSex, int slot) const
{
    const CGeneDefinition* definition = GetGene(gene);
    if (!definition) return false;
    const bool xy = m_nSexSystem == kSexSystemXY;
    switch (definition->GetSexLinkage()) {
    case kSharedSexLinked:
        // The homogametic parent passes either homologue; the heterogametic one has only the X from its
        // mother (XY) or the Z from its father (ZW).
        if (parentSex != GetHeterogameticSex()) return true;
        return slot == (xy ? 0 : 1);
    case kUnsharedSexLinked:
        // Only the heterogametic parent has a Y (from its father) or a W (from its mother).
        if (parentSex != GetHeterogameticSex()) return false;
        return slot == (xy ? 1 : 0);
    default:
        return true;
    }
}
