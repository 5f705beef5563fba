#include "records/genetics/engine/UserGenetics.h"

#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/GenotypeText.h"
#include "text/TermTable.h"

CString CUserGenetics::ExpandNotesCodes()
{
    // Each code between two "%%" is replaced by its expansion, and the search goes on after the
    // expansion: an expansion may itself hold "%%" (a gene description, say), which is text.
    int start = m_strNotes.Find("%%");
    while (start >= 0) {
        const int end = m_strNotes.Find("%%", start + 2);
        if (end < 0) break;
        CString expansion;
        const CString error = ExpandNotesCode(m_strNotes.Mid(start + 2, end - start - 2), expansion);
        if (!error.IsEmpty()) return error;
        m_strNotes = m_strNotes.Left(start) + expansion + m_strNotes.Mid(end + 2);
        start = m_strNotes.Find("%%", start + expansion.GetLength());
    }
    return CString();
}

CString CUserGenetics::ExpandNotesCode(const CString& code, CString& expansion) const
{
    expansion.Empty();
    if (code.IsEmpty() || m_sections.empty()) return CString();
    CString argument = code.Mid(1);
    argument.Trim();
    // Gene names and texts come from the first section, assumed alleles and phenotypes from the last.
    const CGeneticsConfigParser& first = *m_sections.front();
    const CGeneticsConfigParser& last = *m_sections.back();
    switch (code[0]) {
    case 'a': {
        const UINT gene = first.FindGene(argument);
        if (!gene) return FormatGeneticsMessage(kMsgNotesAssumedGene, argument.GetString());
        CGeneEntry entry;
        if (last.FindAssumedEntry(gene, kSexUnknown, entry)) {
            expansion = entry.ToText(first);
        } else {
            if (last.FindAssumedEntry(gene, kSexMale, entry))
                expansion = entry.ToText(first) + "[~MaleAnimalLetter~]";
            if (last.FindAssumedEntry(gene, kSexFemale, entry)) {
                if (!expansion.IsEmpty()) expansion += "; ";
                expansion += entry.ToText(first) + "[~FemaleAnimalLetter~]";
            }
        }
        expansion = SubstitutedTerms(expansion);
        break;
    }
    case 'd': {
        const UINT gene = first.FindGene(argument);
        if (!gene) return FormatGeneticsMessage(kMsgNotesDescribedGene, argument.GetString());
        expansion = SubstitutedTerms(first.GetGeneDescription(gene));
        break;
    }
    case 'p': {
        CGenotype genotype;
        int sex = kSexUnknown;
        const CString error = CheckAllelePairs(first, argument, genotype, kSexUnknown, 0, nullptr, &sex);
        if (!error.IsEmpty()) return FormatGeneticsMessage(kMsgNotesPhenotype, error.GetString());
        // A genotype that fixes no sex is taken for the sex whose sex chromosomes are alike.
        const int describedSex = sex != kSexUnknown ? sex : 1 - first.GetHeterogameticSex();
        last.AddAssumedAlleles(genotype, describedSex);
        CString phenotype = last.DescribeGenotype(genotype, DescribeWithCarriedTraits);
        if (phenotype.IsEmpty()) phenotype = kMsgUnknownPhenotype;
        if (sex == kSexMale) phenotype += " [~MaleAnimalLetter~]";
        if (sex == kSexFemale) phenotype += " [~FemaleAnimalLetter~]";
        expansion = argument + ": " + SubstitutedTerms(phenotype);
        break;
    }
    default: // an unknown kind expands to nothing
        break;
    }
    return CString();
}
