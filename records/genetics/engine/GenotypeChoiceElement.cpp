// The chooser of a genotype description: its choices as read from the line, the field that shows them,
// and the translation between a choice and the genotype.

#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/GenotypeSelection.h"
#include "records/genetics/engine/GenotypeText.h"
#include "text/TermTable.h"

#include <algorithm>
#include <numeric>

namespace {

// Rows that FinishChoices adds itself. Fields report a choice by its name, so a choice read from
// the line may not also be called "Assumed".
constexpr const char* kAssumedName = "Assumed";
constexpr const char* kOtherValueName = "Other Value:";

// A section without a separate genes section serves as its own.
const CGeneticsConfigParser& GenesOf(const CGeneticsConfigParser& section)
{
    const CGeneticsConfigParser* genes = section.GetGenesSection();
    return genes ? *genes : section;
}

// Whether the genotype holds every entry of the alternative.
bool AlternativeMatches(const CGenotype& alternative, const CGenotype& genotype)
{
    // Genes the alternative does not mention are ignored, and an alternative without entries
    // matches any genotype; FindMatchingChoice leaves those out for that reason.
    for (int i = 0; i < alternative.GetCount(); ++i) {
        const CGeneEntry& wanted = alternative[i];
        const CGeneEntry* held = genotype.Find(wanted.m_nGene);
        if (!held) return false;
        if (!held->IsPolygene()) {
            if (!wanted.IsEqual(*held)) return false;
            continue;
        }
        // One-entry genotypes give access to the midpoint comparison of Matches. A choice written
        // as the range 10 to 20 is thus recognised from a held value of 15.
        CGenotype pattern, value;
        pattern.Append(wanted);
        value.Append(*held);
        if (!pattern.Matches(value, MatchMidpoints)) return false;
    }
    return true;
}

} // namespace

std::unique_ptr<CGenotypeElement> CGenotypeChoiceElement::Clone() const
{
    return std::make_unique<CGenotypeChoiceElement>(*this);
}

// Case is ignored and the first match wins. An empty name finds the first unnamed choice, so
// ParseChoices looks for duplicates among non-empty names only.
int CGenotypeChoiceElement::IndexOfName(const CString& name) const
{
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
        if (m_names[i].CompareNoCase(name) == 0) return int(i);
    return -1;
}

// The base class reads its attributes first, and words recognised by neither stay in the list for
// the caller. The letters must be taken before FinishChoices, which acts on the options they set.
CString CGenotypeChoiceElement::ParseAttributes(const CGeneticsConfigParser& section,
                                                std::vector<CString>& words)
{
    CString error = CGenotypeControlElement::ParseAttributes(section, words);
    if (!error.IsEmpty()) return error;
    for (size_t i = 0; i < words.size();) {
        CString word = words[i];
        word.Remove('"');
        word.Trim();
        // Only the first "=" separates, so values may contain more of them:
        // "choices=Low:P=1|High:P=9" gives the name "choices" and the value "Low:P=1|High:P=9".
        const int equals = word.Find('=');
        CString name = equals >= 0 ? word.Left(equals) : CString();
        CString value = equals >= 0 ? word.Mid(equals + 1) : word;
        name.Trim();
        value.Trim();
        if (name.CompareNoCase("choices") == 0) {
            error = ParseChoices(section, value);
            if (!error.IsEmpty()) return error;
        } else if (name.CompareNoCase("otherhelp") == 0) {
            m_strOtherHelp = SubstitutedTerms(value);
        } else {
            ++i;
            continue;
        }
        // Erasing brings the next word to position i, so the index advances only past words that
        // are left in place.
        words.erase(words.begin() + std::ptrdiff_t(i));
    }
    TakeChoiceLetters();
    return FinishChoices(section);
}

// Case matters: "R" also lays the radio buttons out across. When several of r, R and l are given,
// the last one decides the presentation. Letters not known here are put back into
// m_strUnknownLetters.
void CGenotypeChoiceElement::TakeChoiceLetters()
{
    CString left;
    for (char c : m_strUnknownLetters.View()) {
        switch (c) {
        case 'r':
            m_nForcedPresentation = kRadios;
            break;
        case 'R':
            m_nForcedPresentation = kRadios;
            m_nOptions |= kGenotypeFieldRadiosAcross;
            break;
        case 'l':
            m_nForcedPresentation = kList;
            break;
        case 'g':
            m_bGenotypeInNames = true;
            break;
        case 'o':
            m_bOtherValues = true;
            break;
        case 's':
            m_bSorted = true;
            break;
        case 'u':
            m_bAssumedChoice = true;
            break;
        default:
            left += c;
            break;
        }
    }
    m_strUnknownLetters = left;
}

// Choices are separated by "|" and the alternatives of one choice by ";". "Black*:BB;Bb|Brown:bb"
// gives Black, the default at index 0, with alternatives BB and Bb, and Brown with bb. Any
// alternative identifies the choice in a genotype, but the first is the one set when the user
// picks it.
CString CGenotypeChoiceElement::ParseChoices(const CGeneticsConfigParser& section, const CString& value)
{
    bool defaultSeen = false;
    for (const CString& part : SplitOutsideParentheses(value, '|')) {
        const int number = int(m_choices.size()) + 1;
        const int colon = part.Find(':');
        CString name = colon >= 0 ? part.Left(colon) : CString();
        CString genotypeText = colon >= 0 ? part.Mid(colon + 1) : part;
        name.Trim();
        genotypeText.Trim();
        name = SubstitutedTerms(name);
        bool isDefault = false;
        // The star is looked for after the terms are substituted, and is removed before the
        // duplicate check, so "Black*" and "Black" clash. "*:BB" makes an unnamed choice the
        // default.
        if (!name.IsEmpty() && name[name.GetLength() - 1] == '*') {
            if (defaultSeen) return kMsgSelectTwoDefaults;
            defaultSeen = isDefault = true;
            name = name.Left(name.GetLength() - 1);
        }
        if (!name.IsEmpty() && IndexOfName(name) >= 0)
            return FormatGeneticsMessage(kMsgSelectDuplicateChoice, name.GetString());
        std::vector<CGenotype> alternatives;
        for (const CString& text : SplitOutsideParentheses(genotypeText, ';')) {
            CGenotype alternative;
            const CString error =
                CheckAllelePairs(section, text, alternative, kSexUnknown, AllelePairsRanges);
            if (!error.IsEmpty()) return error;
            alternatives.push_back(alternative);
        }
        if (alternatives.empty()) return FormatGeneticsMessage(kMsgSelectMissingAlleles, number);
        // Taken before the push, the size is the index this choice is about to get. Names and
        // choices share their indices, so an unnamed choice still adds an empty name.
        if (isDefault) m_nDefaultChoice = int(m_choices.size());
        m_choices.push_back(std::move(alternatives));
        m_names.Add(name);
    }
    return CString();
}

// A single polygene is shown as a bare value without its gene name; GetChosenAlleles puts the name
// back when it reads such a text. The result depends on m_bSinglePolygene, which DescribeField
// sets.
int CGenotypeChoiceElement::FormatOptions() const
{
    if (m_bSinglePolygene) return GeneTextRangeAsValue | GeneTextNoName | GeneTextNoRangeSymbol;
    return HasSexLetter() ? 0 : GeneTextAbsent;
}

// The order of the steps matters. The presentation is chosen from the names as written, the
// genotype is then added to the names, sorting uses those longer names, and the assumed row comes
// last so that sorting cannot move it.
CString CGenotypeChoiceElement::FinishChoices(const CGeneticsConfigParser& section)
{
    if (m_choices.size() < 2) return kMsgSelectTwoChoices;
    // Three or more choices make a list, two unnamed ones a check box, and two with at least one
    // name radio buttons, unless a letter forces a list or radio buttons.
    if (m_choices.size() > 2)
        m_nPresentation = kList;
    else
        m_nPresentation = m_names[0].IsEmpty() && m_names[1].IsEmpty() ? kCheckBox : kRadios;
    if (m_nForcedPresentation >= 0) m_nPresentation = m_nForcedPresentation;

    if (m_bGenotypeInNames) {
        const int options = GeneTextNoName | GeneTextNoRangeSymbol | (HasSexLetter() ? 0 : GeneTextAbsent);
        for (size_t i = 0; i < m_choices.size(); ++i)
            m_names[INT_PTR(i)] += " (" + m_choices[i].front().ToText(GenesOf(section), options) + ")";
    }

    // A check box is left alone because its index is its state: swapping the two choices would
    // swap checked and unchecked.
    if (m_bSorted && m_nPresentation != kCheckBox) {
        std::vector<size_t> order(m_choices.size());
        std::iota(order.begin(), order.end(), size_t(0));
        // Indices are sorted rather than names, so that choices, names and default move together.
        // Red (the default, 0) and Black give the order 1, 0; Red lands at 1 and the default
        // becomes 1. Equal names keep their order.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return m_names[INT_PTR(a)].CompareNoCase(m_names[INT_PTR(b)]) < 0;
        });
        std::vector<std::vector<CGenotype>> choices;
        CStringArray names;
        int defaultChoice = -1;
        for (size_t i = 0; i < order.size(); ++i) {
            choices.push_back(std::move(m_choices[order[i]]));
            names.Add(m_names[INT_PTR(order[i])]);
            if (int(order[i]) == m_nDefaultChoice) defaultChoice = int(i);
        }
        m_choices = std::move(choices);
        m_names.Copy(names);
        m_nDefaultChoice = defaultChoice;
    }

    if (m_bAssumedChoice) {
        if (IndexOfName(kAssumedName) >= 0) return kMsgSelectExplicitAssumed;
        // One alternative without entries: front() stays valid for these rows, picking one sets no
        // gene, and FindMatchingChoice never returns it.
        const std::vector<CGenotype> nothing(1);
        if (m_nPresentation == kList) {
            m_choices.insert(m_choices.begin(), nothing);
            m_names.InsertAt(0, kAssumedName);
            m_nAssumedIndex = 0;
            // The row inserted at the front moves the others up by one, so a default at 1 is now
            // at 2.
            if (m_nDefaultChoice >= 0) ++m_nDefaultChoice;
            if (m_bOtherValues) {
                m_choices.push_back(nothing);
                m_names.Add(kOtherValueName);
            }
        } else {
            // Added at the end, the row leaves the existing indices alone; for a check box it
            // becomes the third state.
            m_nAssumedIndex = int(m_choices.size());
            m_choices.push_back(nothing);
            m_names.Add(kAssumedName);
        }
    }
    return CString();
}

// The first matching choice wins. With BB before BB CC, a genotype holding both genes is reported
// as BB, so the more specific choice has to stand first.
int CGenotypeChoiceElement::FindMatchingChoice(const CGeneticsConfigParser&, const CGenotype& genotype) const
{
    for (size_t i = 0; i < m_choices.size(); ++i)
        for (const CGenotype& alternative : m_choices[i])
            if (alternative.GetCount() > 0 && AlternativeMatches(alternative, genotype)) return int(i);
    return -1;
}

// Writes the genotype's entries for the covered genes, in order of gene number, and is empty when
// it holds none of them. DescribeField must have filled m_coveredGenes.
CString CGenotypeChoiceElement::FormatOtherValue(const CGeneticsConfigParser& section,
                                                 const CGenotype& genotype) const
{
    CString text;
    for (UINT gene : m_coveredGenes)
        for (int i = 0; i < genotype.GetCount(); ++i) {
            if (genotype[i].m_nGene != gene) continue;
            if (!text.IsEmpty()) text += ' ';
            text += genotype[i].ToText(section, FormatOptions());
        }
    return text;
}

// Also stores the sex, the covered genes and whether they are a single polygene. GetShownValue and
// GetChosenAlleles rely on these, so this has to run before them.
bool CGenotypeChoiceElement::DescribeField(const CGeneticsConfigParser& section, int sex,
                                           const CGenotype& working, std::vector<UINT>& coveredGenes,
                                           const CString& defaultGroup, CGenotypeFieldSpec& field)
{
    if (!StartField(section, sex, defaultGroup, field)) return false;
    m_nSex = sex;
    m_coveredGenes.clear();
    // The genes come from the first alternative of each choice, the one that can be set; a gene
    // named by several choices is then kept once.
    for (const auto& alternatives : m_choices)
        for (int i = 0; i < alternatives.front().GetCount(); ++i)
            m_coveredGenes.push_back(alternatives.front()[i].m_nGene);
    std::sort(m_coveredGenes.begin(), m_coveredGenes.end());
    m_coveredGenes.erase(std::unique(m_coveredGenes.begin(), m_coveredGenes.end()), m_coveredGenes.end());

    // The default applies only while nothing has been chosen. A working genotype that fits no
    // choice does not fall back to it.
    const int initial = working.GetCount() == 0 ? m_nDefaultChoice : FindMatchingChoice(section, working);
    if (!HasOtherValues()) {
        int index = initial >= 0 ? initial : m_nAssumedIndex;
        if (index < 0) index = 0;
        if (m_nPresentation == kCheckBox) {
            field.m_nKind = CGenotypeFieldSpec::kCheckBox;
            // A check box starts from two choices, so a third one is the assumed row.
            if (m_choices.size() == 3) field.m_nOptions |= kGenotypeFieldThreeState;
        } else {
            field.m_nKind = CGenotypeFieldSpec::kChoice;
            field.m_nOptions |= m_nPresentation == kRadios ? kGenotypeFieldRadios : kGenotypeFieldList;
            field.m_names.Copy(m_names);
        }
        field.m_nInitialIndex = index;
    } else {
        const CGeneDefinition* gene =
            m_coveredGenes.size() == 1 ? section.GetGene(m_coveredGenes[0]) : nullptr;
        // Must be set before the texts below are made, as FormatOptions reads it.
        m_bSinglePolygene = gene && gene->IsPolygene();
        field.m_nKind = CGenotypeFieldSpec::kChoice;
        field.m_nOptions |= kGenotypeFieldList;
        field.m_names.Copy(m_names);
        field.m_bOtherValues = true;
        for (const auto& alternatives : m_choices)
            field.m_otherTexts.Add(alternatives.front().ToText(section, FormatOptions()));
        // A genotype that fits no choice is shown as its own text. When there is no text, because
        // nothing is held or the choice is unnamed, the field starts from an index instead.
        const CString text = initial < 0 ? FormatOtherValue(section, working) : m_names[initial];
        if (text.IsEmpty()) {
            field.m_nInitialIndex = initial >= 0 ? initial : m_nAssumedIndex >= 0 ? m_nAssumedIndex : 0;
        } else {
            field.m_bUseText = true;
            field.m_strText = text;
        }
        // Five characters for each covered gene, so 15 for three genes.
        field.m_nEditWidth = 5 * int(m_coveredGenes.size());
        field.m_strOtherHelp = m_strOtherHelp;
    }
    coveredGenes.insert(coveredGenes.end(), m_coveredGenes.begin(), m_coveredGenes.end());
    return true;
}

// The reverse of GetChosenAlleles. A check box gets an index, other fields a text, and the unused
// one stays at -1 or empty. False means that nothing fits and there is no assumed row to fall back
// on.
bool CGenotypeChoiceElement::GetShownValue(const CGeneticsConfigParser& section, const CGenotype& genotype,
                                           int& index, CString& text) const
{
    index = -1;
    text.Empty();
    int choice = FindMatchingChoice(section, genotype);
    if (HasOtherValues() && choice < 0) {
        text = FormatOtherValue(section, genotype);
        if (!text.IsEmpty()) return true;
    }
    if (choice < 0) choice = m_nAssumedIndex;
    if (choice < 0) return false;
    if (m_nPresentation == kCheckBox)
        index = choice;
    else
        text = m_names[choice];
    return true;
}

// The reference points into this element: to a choice, to m_empty or to m_typedValue. The last is
// overwritten when another typed text is read, so the caller should copy what it wants to keep.
const CGenotype& CGenotypeChoiceElement::GetChosenAlleles(const CGeneticsConfigParser& section,
                                                          int checkIndex, const CString& fieldText)
{
    if (m_nPresentation == kCheckBox)
        return checkIndex >= 0 && checkIndex < int(m_choices.size()) ? m_choices[size_t(checkIndex)].front()
                                                                     : m_empty;
    // Names come before typed genotypes, so a text that is both selects the choice.
    const int named = IndexOfName(fieldText);
    if (named >= 0) return m_choices[size_t(named)].front();
    if (!HasOtherValues()) return m_empty;
    // Typed text is read for the sex given to DescribeField and without the range flag used for
    // the choices. For a single polygene called Height, "12" fails at first and is read again as
    // "Height=12".
    if (!CheckAllelePairs(section, fieldText, m_typedValue, m_nSex, 0).IsEmpty()) {
        // A bare number typed for the one polygene the chooser covers is that polygene's value.
        const bool read = m_bSinglePolygene &&
                          CheckAllelePairs(section, section.GetGeneName(m_coveredGenes[0]) + "=" + fieldText,
                                           m_typedValue, m_nSex, 0)
                              .IsEmpty();
        // A text that cannot be read counts as no genotype, not as the part read before the error.
        if (!read) m_typedValue.Clear();
    }
    return m_typedValue;
}
