/*
 * Builds the elements of the Select Genotype window from the words of a configuration line and
 * describes the fields they add. ParseGenotypeElement creates the element for the type word and
 * calls its ParseAttributes, which runs the base class's version first; each level removes the
 * attributes and option letters it knows from what is left. Whatever remains at the end is
 * reported as an error, so a new attribute or letter must be taken at some level. Later,
 * DescribeField fills a field specification for an animal's sex, and the Act methods of buttons
 * and menus run their parsed actions on the working genotype.
 */
#include "records/genetics/engine/GenotypeSelection.h"

#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/GenotypeText.h"
#include "text/TermTable.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// Takes the words whose attribute name is one of the names out of the list, in order, handing each
// name and value to the reader; the first message the reader gives ends the pass.
CString TakeAttributes(std::vector<CString>& words, std::initializer_list<const char*> names,
                       const std::function<CString(const CString& name, const CString& value)>& read)
{
    // The index moves on only past words that are kept, since erasing a taken word brings the next
    // one to the same position.
    for (size_t i = 0; i < words.size();) {
        CString word = words[i];
        // Only the copy loses its quotes and outer spaces; a word that nobody takes stays in the
        // list as it was written and can be quoted in the error message.
        word.Remove('"');
        word.Trim();
        CString name, value = word;
        // The split is at the first equals sign, so a value may contain more of them: onclick=a=b
        // gives the name onclick and the value a=b. A word without one keeps an empty name and
        // matches none of the names asked for here.
        const int equals = word.Find('=');
        if (equals >= 0) {
            name = word.Left(equals);
            value = word.Mid(equals + 1);
        }
        name.Trim();
        value.Trim();
        const char* const* known = std::find_if(names.begin(), names.end(), [&](const char* candidate) {
            return name.CompareNoCase(candidate) == 0;
        });
        if (known == names.end()) {
            ++i;
            continue;
        }
        // The reader gets the name as spelled in the list of names, not as typed, so readers can
        // compare it with == although the match ignores case: LABEL arrives as label.
        const CString error = read(CString(*known), value);
        // On a message the offending word stays in the list, while the words read before it are
        // already gone.
        if (!error.IsEmpty()) return error;
        words.erase(words.begin() + std::ptrdiff_t(i));
    }
    return CString();
}

// Takes the letters out of the unknown ones, handing each to the reader in order.
void TakeLetters(CString& unknown, const char* letters, const std::function<void(char)>& read)
{
    CString left;
    for (char c : unknown.View()) {
        // The test for 0 is needed because strchr also finds the terminating zero of the letters.
        if (c != 0 && std::strchr(letters, c))
            read(c);
        else
            left += c;
    }
    unknown = left;
}

// Maps the type word, in any letter case, to a new element; null tells the caller that the type is
// unknown. The three result displays share one class and differ only in the type passed to it.
std::unique_ptr<CGenotypeElement> NewElement(const CString& type)
{
    if (type.CompareNoCase("tab") == 0) return std::make_unique<CGenotypeTabElement>();
    if (type.CompareNoCase("genes") == 0) return std::make_unique<CGenotypeChoiceElement>();
    if (type.CompareNoCase("button") == 0) return std::make_unique<CGenotypeButtonElement>();
    if (type.CompareNoCase("menu") == 0) return std::make_unique<CGenotypeMenuElement>();
    if (type.CompareNoCase("genotype") == 0)
        return std::make_unique<CGenotypeDisplayElement>(CGenotypeElement::kSpecified);
    if (type.CompareNoCase("phenotype") == 0)
        return std::make_unique<CGenotypeDisplayElement>(CGenotypeElement::kPhenotype);
    if (type.CompareNoCase("assumedalleles") == 0)
        return std::make_unique<CGenotypeDisplayElement>(CGenotypeElement::kAssumed);
    return nullptr;
}

} // namespace

std::unique_ptr<CGenotypeElement> ParseGenotypeElement(const CGeneticsConfigParser& section,
                                                       const std::vector<CString>& words,
                                                       const CString& lineLabel, CString& error)
{
    // The keyword is words[0] and the type words[1], so a line with fewer than two words has no
    // type to read.
    if (words.size() < 2) {
        error = FormatGeneticsMessage(kMsgSelectArguments, lineLabel.GetString());
        return nullptr;
    }
    std::unique_ptr<CGenotypeElement> element = NewElement(words[1]);
    if (!element) {
        error = FormatGeneticsMessage(kMsgSelectType, lineLabel.GetString(), words[1].GetString());
        return nullptr;
    }
    // A working copy, because parsing removes words from it while the caller's list is const.
    std::vector<CString> attributes(words.begin() + 2, words.end());
    CString problem = element->ParseAttributes(section, attributes);
    // Leftovers can be judged only now, after the whole class chain has taken its share. The first
    // problem wins: an attribute's own message, then unknown letters, then the first unknown word.
    if (problem.IsEmpty() && !element->GetUnknownLetters().IsEmpty())
        problem = FormatGeneticsMessage(kMsgSelectUnknownFlags, element->GetUnknownLetters().GetString());
    if (problem.IsEmpty() && !attributes.empty())
        problem = FormatGeneticsMessage(kMsgSelectUnknownOptions, attributes.front().GetString());
    if (!problem.IsEmpty()) {
        error = FormatGeneticsMessage(kMsgSelectError, lineLabel.GetString(), problem.GetString());
        return nullptr;
    }
    return element;
}

// --- The base and the tab ---

CString CGenotypeElement::ParseAttributes(const CGeneticsConfigParser&, std::vector<CString>&)
{
    // The end of the chain of base calls: it takes nothing, so what derived classes do not take
    // stays in the list.
    return CString();
}

// An element adds no field unless its class overrides this and DescribeField; the tab relies on
// both defaults.
bool CGenotypeElement::AppliesTo(const CGeneticsConfigParser&, int) const
{
    return false;
}

bool CGenotypeElement::DescribeField(const CGeneticsConfigParser&, int, const CGenotype&, std::vector<UINT>&,
                                     const CString&, CGenotypeFieldSpec&)
{
    return false;
}

std::unique_ptr<CGenotypeElement> CGenotypeTabElement::Clone() const
{
    return std::make_unique<CGenotypeTabElement>(*this);
}

CString CGenotypeTabElement::ParseAttributes(const CGeneticsConfigParser& section,
                                             std::vector<CString>& words)
{
    const CString error = CGenotypeElement::ParseAttributes(section, words);
    if (!error.IsEmpty()) return error;
    return TakeAttributes(words, {"label", "group"}, [&](const CString& name, const CString& value) {
        (name == "label" ? m_strLabel : m_strGroup) = SubstitutedTerms(value);
        return CString();
    });
}

// --- Fields and the result displays ---

CString CGenotypeFieldElement::ParseAttributes(const CGeneticsConfigParser& section,
                                               std::vector<CString>& words)
{
    // Must run before a derived class looks at the letters, since it fills m_strUnknownLetters
    // with those it does not know itself.
    CString error = CGenotypeElement::ParseAttributes(section, words);
    if (!error.IsEmpty()) return error;
    error = TakeAttributes(words, {"flags", "help", "group"}, [&](const CString& name, const CString& value) {
        if (name == "flags") {
            m_strFlags = value;
        } else if (name == "help") {
            m_strHelp = SubstitutedTerms(value);
        } else {
            m_strGroup = SubstitutedTerms(value);
            // The option is set even when the group text is empty.
            m_nOptions |= kGenotypeFieldGrouped;
        }
        return CString();
    });
    if (!error.IsEmpty()) return error;
    // Letters are case-sensitive, and each sets or clears option bits. They apply in the order
    // written, so of two opposites the later wins: "xy" leaves 0x8000 clear, "yx" leaves it set.
    static constexpr struct
    {
        char letter;
        DWORD set;
        DWORD clear;
    } kLetters[] = {{'a', 0x1, 0},      {'c', 0x2, 0},     {'n', 0x8, 0},    {'d', 0x40, 0},
                    {'e', 0x20, 0},     {'v', 0x4000, 0},  {'x', 0x8000, 0}, {'y', 0, 0x8000},
                    {'X', 0x800000, 0}, {'Y', 0, 0x800000}};
    m_strUnknownLetters.Empty();
    for (char c : m_strFlags.View()) {
        const auto* letter = std::find_if(std::begin(kLetters), std::end(kLetters),
                                          [c](const auto& candidate) { return candidate.letter == c; });
        if (letter == std::end(kLetters)) {
            // Not an error yet: a derived class may still take the letter. With the flags "aFz" on
            // a button, "a" sets 0x1 here, "F" is taken by the control class, and "z" remains to
            // be reported.
            m_strUnknownLetters += c;
            continue;
        }
        // Works on the options already present, so the menu button option set by the menu's
        // constructor survives the parsing.
        m_nOptions = (m_nOptions | letter->set) & ~letter->clear;
    }
    return CString();
}

bool CGenotypeFieldElement::AppliesTo(const CGeneticsConfigParser&, int) const
{
    return true;
}

std::unique_ptr<CGenotypeElement> CGenotypeDisplayElement::Clone() const
{
    return std::make_unique<CGenotypeDisplayElement>(*this);
}

// Serves display elements and callers without one, which is why it needs only a type and options.
// The display options are added to those given; a type other than the specified genotype or the
// phenotype gets the texts of the assumed genotype.
CGenotypeFieldSpec DescribeDisplayField(CGenotypeElement::EType type, DWORD options)
{
    CGenotypeFieldSpec field;
    field.m_nOptions = options | kGenotypeFieldDisplay;
    switch (type) {
    case CGenotypeElement::kSpecified:
        field.m_nKind = CGenotypeFieldSpec::kText;
        field.m_strLabel = SubstitutedTerms("Specified ~genotype~:");
        field.m_strHelp = SubstitutedTerms("This is the ~genotype~ that will be selected when you click OK");
        break;
    case CGenotypeElement::kPhenotype:
        field.m_nKind = CGenotypeFieldSpec::kMultiLine;
        field.m_strLabel = SubstitutedTerms("Computed ~phenotype~:");
        field.m_strHelp =
            SubstitutedTerms("This is the ~phenotype~ that is deduced from the above ~genotype~ "
                             "using the current genetics configuration.");
        break;
    default:
        field.m_nKind = CGenotypeFieldSpec::kMultiLine;
        field.m_strLabel = SubstitutedTerms("Assumed ~genotype~:");
        field.m_strHelp = SubstitutedTerms(
            "These are the assumed values for alleles that have not been explicitly specified");
        break;
    }
    return field;
}

// Leaves the covered genes alone, as a display sets no allele, and adds its field whatever the
// sex.
bool CGenotypeDisplayElement::DescribeField(const CGeneticsConfigParser&, int, const CGenotype&,
                                            std::vector<UINT>&, const CString&, CGenotypeFieldSpec& field)
{
    field = DescribeDisplayField(m_type, m_nOptions);
    return true;
}

// --- Controls ---

CString CGenotypeControlElement::ParseAttributes(const CGeneticsConfigParser& section,
                                                 std::vector<CString>& words)
{
    CString error = CGenotypeFieldElement::ParseAttributes(section, words);
    if (!error.IsEmpty()) return error;
    error = TakeAttributes(words, {"label"}, [&](const CString&, const CString& value) {
        m_strLabel = SubstitutedTerms(value);
        return CString();
    });
    // The small letters disable the control for the opposite sex: "f" for males, "m" for females.
    // The capitals leave the field out altogether for any animal not known to be of the named sex.
    TakeLetters(m_strUnknownLetters, "fmFM", [&](char c) {
        (c == 'f'   ? m_bDisabledForMales
         : c == 'm' ? m_bDisabledForFemales
         : c == 'F' ? m_bFemaleOnly
                    : m_bMaleOnly) = true;
    });
    return error;
}

// An animal of unknown sex gets neither a female-only nor a male-only control, and a control with
// both letters applies to no animal.
bool CGenotypeControlElement::AppliesTo(const CGeneticsConfigParser&, int sex) const
{
    if (m_bFemaleOnly && sex != kSexFemale) return false;
    return !(m_bMaleOnly && sex != kSexMale);
}

bool CGenotypeControlElement::StartField(const CGeneticsConfigParser& section, int sex,
                                         const CString& defaultGroup, CGenotypeFieldSpec& field) const
{
    // Nothing is written to the field before this test, so a false result leaves it as the caller
    // passed it.
    if (!AppliesTo(section, sex)) return false;
    field.m_nOptions = m_nOptions;
    // Unlike the capital letters, these leave the control enabled when the sex is unknown.
    if ((m_bDisabledForMales && sex == kSexMale) || (m_bDisabledForFemales && sex == kSexFemale))
        field.m_nOptions |= kGenotypeFieldDisabled;
    // The element's own group goes before the default one, and whichever is used also turns the
    // grouped option on.
    field.m_strGroup = m_strGroup.IsEmpty() ? defaultGroup : m_strGroup;
    if (!field.m_strGroup.IsEmpty()) field.m_nOptions |= kGenotypeFieldGrouped;
    field.m_strLabel = m_strLabel;
    field.m_strHelp = m_strHelp;
    return true;
}

// Buttons and menus share this kind; a menu is told apart by the option its constructor sets,
// copied by StartField. The covered genes stay unchanged.
bool CGenotypeCommandElement::DescribeField(const CGeneticsConfigParser& section, int sex, const CGenotype&,
                                            std::vector<UINT>&, const CString& defaultGroup,
                                            CGenotypeFieldSpec& field)
{
    if (!StartField(section, sex, defaultGroup, field)) return false;
    field.m_nKind = CGenotypeFieldSpec::kButton;
    return true;
}

std::unique_ptr<CGenotypeElement> CGenotypeButtonElement::Clone() const
{
    return std::make_unique<CGenotypeButtonElement>(*this);
}

CString CGenotypeButtonElement::ParseAttributes(const CGeneticsConfigParser& section,
                                                std::vector<CString>& words)
{
    const CString error = CGenotypeCommandElement::ParseAttributes(section, words);
    if (!error.IsEmpty()) return error;
    // The message of the action parser is handed on, so a bad action list makes the whole line
    // fail.
    return TakeAttributes(words, {"onclick"}, [&](const CString&, const CString& value) {
        return m_onClick.Parse(section, value, false);
    });
}

void CGenotypeButtonElement::Act(const CGeneticsConfigParser& section, const CGenotype& snapshot,
                                 CGenotype& working) const
{
    m_onClick.Run(section, snapshot, working);
}

std::unique_ptr<CGenotypeElement> CGenotypeMenuElement::Clone() const
{
    return std::make_unique<CGenotypeMenuElement>(*this);
}

CString CGenotypeMenuElement::ParseAttributes(const CGeneticsConfigParser& section,
                                              std::vector<CString>& words)
{
    const CString error = CGenotypeCommandElement::ParseAttributes(section, words);
    if (!error.IsEmpty()) return error;
    return TakeAttributes(words, {"items"}, [&](const CString&, const CString& value) {
        // Bars inside parentheses do not separate items. The items keep their order in the text,
        // which gives them the numbers that Act expects: in "a|b", b is item 1.
        for (const CString& part : SplitOutsideParentheses(value, '|')) {
            CGenotypeActionList item;
            const CString problem = item.Parse(section, part, true);
            // Items read before a bad one stay in m_items, but ParseGenotypeElement then drops the
            // whole element.
            if (!problem.IsEmpty()) return problem;
            m_items.push_back(std::move(item));
        }
        return CString();
    });
}

void CGenotypeMenuElement::Act(const CGeneticsConfigParser& section, int item, const CGenotype& snapshot,
                               CGenotype& working) const
{
    // The test for a negative item must come before the conversion to size_t, which would turn -1
    // into a huge index.
    if (item >= 0 && item < int(m_items.size())) m_items[size_t(item)].Run(section, snapshot, working);
}
