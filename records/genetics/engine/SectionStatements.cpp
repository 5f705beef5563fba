/*
 * Turns the text lines of one configuration section into the genes, links, descriptions and rules
 * held by a CGeneticsConfigParser. The lines are stripped of comments, split into tokens and then
 * offered to a fixed series of passes, each of which consumes the lines it recognises. The order
 * of the passes replaces the order in the text, so a statement may name a gene that is declared
 * further down. Each step reports through a returned CString: empty means success, and the first
 * message ends the reading with the section partly filled. A section based on another one starts
 * with a deep copy of its genes and rules, made before its own statements are added.
 */
#include "records/genetics/engine/GeneticsConfigParser.h"

#include "records/genetics/engine/GeneticsFieldIds.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/Split.h"
#include "text/TermTable.h"

#include <cmath>
#include <cstdlib>

// One line of a section while its statements are read: its tokens and its number.
struct CStatementLine
{
    // Holds at least one token for every line kept in the reader, so the passes look at the first
    // token without a check.
    std::vector<CString> m_tokens;
    int m_nNumber;
};

namespace {

// Splits at spaces; a stretch between double quotes stays in one token with its quotes.
std::vector<CString> SplitStatementTokens(const CString& text)
{
    // For example, red "dark brown" coat gives three tokens: red, "dark brown" and coat. A quote
    // that is never closed keeps the rest of the line in one token. Only the space separates, so a
    // tab stays inside its token.
    std::vector<CString> tokens;
    CString current;
    bool quoted = false;
    for (char c : text.View()) {
        if (c == '"') quoted = !quoted;
        if (c == ' ' && !quoted) {
            // Runs of spaces produce no empty tokens.
            if (!current.IsEmpty()) tokens.push_back(current);
            current.Empty();
        } else {
            current += c;
        }
    }
    if (!current.IsEmpty()) tokens.push_back(current);
    return tokens;
}

// Puts the tokens back together with single spaces, so wider gaps outside quotes shrink to one
// space. The result is empty when first lies past the last token.
CString JoinTokens(const std::vector<CString>& tokens, size_t first)
{
    CString text;
    for (size_t i = first; i < tokens.size(); ++i) {
        if (i > first) text += ' ';
        text += tokens[i];
    }
    return text;
}

// Ties a declaring word to the two facts it carries: whether the gene is a polygene, and the field
// its genotype belongs to.
struct CGeneKeyword
{
    const char* m_pszWord;
    bool m_bPolygene;
    int m_nField;
};

// Both spellings of colour need their own row, since the whole word is compared, without regard to
// case.
constexpr CGeneKeyword kGeneKeywords[] = {
    {"gene", false, kGenotypeField},
    {"polygene", true, kGenotypeField},
    {"coatcolourgene", false, kCoatColourGenotypeField},
    {"coatcolorgene", false, kCoatColourGenotypeField},
    {"colourgene", false, kCoatColourGenotypeField},
    {"colorgene", false, kCoatColourGenotypeField},
    {"coatcolourpolygene", true, kCoatColourGenotypeField},
    {"coatcolorpolygene", true, kCoatColourGenotypeField},
    {"colourpolygene", true, kCoatColourGenotypeField},
    {"colorpolygene", true, kCoatColourGenotypeField},
    {"coatpatterngene", false, kCoatPatternGenotypeField},
    {"patterngene", false, kCoatPatternGenotypeField},
    {"coatpatternpolygene", true, kCoatPatternGenotypeField},
    {"patternpolygene", true, kCoatPatternGenotypeField},
    {"eyecolourgene", false, kEyeColourGenotypeField},
    {"eyecolorgene", false, kEyeColourGenotypeField},
    {"eyecolourpolygene", true, kEyeColourGenotypeField},
    {"eyecolorpolygene", true, kEyeColourGenotypeField},
    {"defectgene", false, kDiseaseGenotypeField},
    {"diseasegene", false, kDiseaseGenotypeField},
    {"defectpolygene", true, kDiseaseGenotypeField},
    {"diseasepolygene", true, kDiseaseGenotypeField},
    {"breedgene", false, kBreedGenotypeField},
    {"breedpolygene", true, kBreedGenotypeField},
};

// The pointer leads into the constant table, so it stays valid and nobody has to free it; null
// means the word declares no gene.
const CGeneKeyword* FindGeneKeyword(const CString& word)
{
    for (const CGeneKeyword& keyword : kGeneKeywords)
        if (word.CompareNoCase(keyword.m_pszWord) == 0) return &keyword;
    return nullptr;
}

// A crossover percentage: the leading run of digits, "." and "-" read as a number (none: 0), held to
// five decimals. False when the run does not read as a number.
bool ReadCrossoverPercentage(const CString& text, double& percentage)
{
    // Text after the run is ignored, so "12.5%" reads as 12.5, and a word without leading digits
    // gives an empty run and thus 0.
    const CString run = text.SpanIncluding("0123456789.-");
    percentage = 0;
    if (run.IsEmpty()) return true;
    char* end = nullptr;
    const double value = std::strtod(run, &end);
    // Happens for a run such as "-" or ".", which has the right characters but no digits.
    if (end == run.GetString()) return false;
    const double magnitude = std::fabs(value);
    // Half a unit of the fifth decimal or less counts as 0.
    if (!(magnitude > 0.000005)) return true;
    // Rounds the magnitude and then restores the sign, so halves go away from zero. 12.345678
    // becomes 1234567.8, plus 0.5 and floored 1234568, and so 12.34568.
    percentage = std::copysign(std::floor(magnitude * 100000 + 0.5) / 100000, value);
    return true;
}

} // namespace

// Reads the statements of one section in its passes; each pass takes the lines that belong to it.
class CSectionStatementReader
{
public:
    // Keeps a reference, so the section must outlive the reader.
    explicit CSectionStatementReader(CGeneticsConfigParser& section) : m_section(section) {}

    CString Read(const CStringArray& lines, const std::vector<int>& numbers);

private:
    using Pass = CString (CSectionStatementReader::*)(CStatementLine& line);

    // Runs the pass on every line it takes (those whose first token passes the test) and removes them.
    template <class Test> CString RunPass(Test takes, Pass pass)
    {
        // The index stands still after a removal because the next line moves into the freed place.
        // On an error the failing line and those behind it stay in the list. A consumed line is
        // hidden from later passes, which matters where two passes could both recognise it.
        for (size_t i = 0; i < m_lines.size();) {
            if (!takes(m_lines[i])) {
                ++i;
                continue;
            }
            const CString error = (this->*pass)(m_lines[i]);
            if (!error.IsEmpty()) return error;
            m_lines.erase(m_lines.begin() + std::ptrdiff_t(i));
        }
        return CString();
    }
    // The test keeps the pointer and not a copy of the word, so the word must last as long as the
    // test; the callers pass literals.
    static auto FirstWordIs(const char* word)
    {
        return [word](const CStatementLine& line) { return line.m_tokens[0].CompareNoCase(word) == 0; };
    }

    CString Label(const CStatementLine& line) const { return FormatConfigLineLabel(line.m_nNumber); }
    bool IsGenesSection() const { return m_section.m_nKind == CGeneticsConfigParser::kGenesSection; }

    CString ReadBaseon(CStatementLine& line);
    CString ReadUsefor(CStatementLine& line);
    CString ReadSexSystem(CStatementLine& line);
    CString ReadGene(CStatementLine& line);
    CString ReadLink(CStatementLine& line);
    CString ReadSexLinkage(CStatementLine& line);
    CString CheckLinkedSexLinkage() const;
    CString ReadDescribe(CStatementLine& line);
    void ReplaceMarkers(CStatementLine& line);
    CString ReadRule(CStatementLine& line);
    CString ReadRuleArgument(const CStatementLine& line, int kind, CGeneticsRule& rule, CString argument);
    CString ReadSelectGenotype(CStatementLine& line);
    CString ReadRemaining(CStatementLine& line);
    bool FindMarkerText(const CString& marker, CString& text) const;

    CGeneticsConfigParser& m_section;
    // The lines no pass has taken yet, in text order; after a successful reading it is empty.
    std::vector<CStatementLine> m_lines;
    // Serves two checks: a second baseon line is refused, and a rules section without one is
    // reported after the pass.
    bool m_bBaseonSeen = false;
};

CString CGeneticsConfigParser::ParseSection(const CStringArray& lines, const std::vector<int>& numbers)
{
    // The reader is a temporary; what lasts is what its passes wrote into this section.
    return CSectionStatementReader(*this).Read(lines, numbers);
}

CString CSectionStatementReader::Read(const CStringArray& lines, const std::vector<int>& numbers)
{
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString text = lines[i];
        if (text.GetLength() > 0 && text[0] == '#') continue;
        // The cut comes before the split into tokens, so a "#" between double quotes starts a
        // comment too.
        const int comment = text.Find('#');
        if (comment >= 0) text = text.Left(comment);
        text.Trim();
        // A line without a matching entry in the list of numbers gets 0.
        CStatementLine line{SplitStatementTokens(text), size_t(i) < numbers.size() ? numbers[size_t(i)] : 0};
        // A line without tokens takes part in no pass.
        if (!line.m_tokens.empty()) m_lines.push_back(std::move(line));
    }

    // Must come first: the copied genes, symbols and rules have to be in place before the section
    // adds its own.
    CString error = RunPass(FirstWordIs("baseon"), &CSectionStatementReader::ReadBaseon);
    if (!error.IsEmpty()) return error;
    // Gene statements are refused in a rules section, so its genes can come only from a base.
    if (!IsGenesSection() && !m_bBaseonSeen)
        return FormatGeneticsMessage(kMsgNoBaseSet, m_section.m_strName.GetString());
    error = RunPass(FirstWordIs("usefor"), &CSectionStatementReader::ReadUsefor);
    // Runs ahead of the genes because the sex system may not change once the section has any.
    if (error.IsEmpty()) error = RunPass(FirstWordIs("sexsystem"), &CSectionStatementReader::ReadSexSystem);
    if (error.IsEmpty()) {
        error =
            RunPass([](const CStatementLine& line) { return FindGeneKeyword(line.m_tokens[0]) != nullptr; },
                    &CSectionStatementReader::ReadGene);
    }
    if (!error.IsEmpty()) return error;
    // Waits for the end of the gene pass, so inherited and newly declared genes are all present.
    m_section.FindAmbiguousPairs();
    error = RunPass(FirstWordIs("link"), &CSectionStatementReader::ReadLink);
    if (error.IsEmpty()) {
        const CString xLink = CString(CGeneticsConfigParser::GetSharedSexLetter()) + "-link";
        const CString yLink = CString(CGeneticsConfigParser::GetUnsharedSexLetter()) + "-link";
        error = RunPass(
            [&](const CStatementLine& line) {
                return line.m_tokens[0].CompareNoCase(xLink) == 0 ||
                       line.m_tokens[0].CompareNoCase(yLink) == 0;
            },
            &CSectionStatementReader::ReadSexLinkage);
    }
    // Comparing is possible only now, since a link is read before the sex linkage of its genes is
    // set.
    if (error.IsEmpty()) error = CheckLinkedSexLinkage();
    if (error.IsEmpty()) error = RunPass(FirstWordIs("describe"), &CSectionStatementReader::ReadDescribe);
    if (!error.IsEmpty()) return error;
    // The describe lines are gone by now, so their texts are complete and are not themselves
    // expanded. Rules and genotype selections are still in the list and get the texts.
    for (CStatementLine& line : m_lines)
        ReplaceMarkers(line);
    // The rule word follows an expression of varying length, so every token is tested and not just
    // the first. As this runs before the selectgenotype pass, a line of that kind holding a rule
    // word as a token is read as a rule.
    error = RunPass(
        [](const CStatementLine& line) {
            for (const CString& token : line.m_tokens)
                if (CGeneticsConfigParser::GetRuleKind(token)) return true;
            return false;
        },
        &CSectionStatementReader::ReadRule);
    // Needs the full set of rules, the inherited ones included.
    if (error.IsEmpty()) error = m_section.FindMeansRuleCycle();
    if (error.IsEmpty())
        error = RunPass(FirstWordIs("selectgenotype"), &CSectionStatementReader::ReadSelectGenotype);
    // Takes whatever is left, so a misspelt keyword ends in an error instead of being dropped.
    if (error.IsEmpty())
        error = RunPass([](const CStatementLine&) { return true; }, &CSectionStatementReader::ReadRemaining);
    if (!error.IsEmpty()) return error;
    // Reached only when every pass succeeded, with the links and sex linkages settled.
    return m_section.BuildLinkageGroups();
}

CString CSectionStatementReader::ReadBaseon(CStatementLine& line)
{
    if (line.m_tokens.size() != 2) return FormatGeneticsMessage(kMsgBaseonArguments, Label(line).GetString());
    if (m_bBaseonSeen) return FormatGeneticsMessage(kMsgMultipleBaseon, Label(line).GetString());
    m_bBaseonSeen = true;
    const CString& name = line.m_tokens[1];
    m_section.m_strBaseSetName = name;
    // A section without an owner has no others to search, and then every name counts as unknown.
    const CGeneticsConfigParser* base = m_section.m_pOwner ? m_section.m_pOwner->FindSection(name) : nullptr;
    // A section naming itself is turned away here, because InheritFrom would otherwise append to
    // the very lists it walks through.
    if (!base || base == &m_section)
        return FormatGeneticsMessage(kMsgBaseonUnknown, Label(line).GetString(), name.GetString());
    // The reverse is allowed: a rules section may build on a genes section or on another rules
    // section.
    if (IsGenesSection() && base->m_nKind != CGeneticsConfigParser::kGenesSection)
        return FormatGeneticsMessage(kMsgGenesOnRules, Label(line).GetString());
    m_section.InheritFrom(*base);
    return CString();
}

// Each line adds one condition made of field=pattern parts separated by commas, or sets the flag
// for all animals when it says just "all". Several such lines add up within the section.
CString CSectionStatementReader::ReadUsefor(CStatementLine& line)
{
    CString rest = JoinTokens(line.m_tokens, 1);
    rest.Trim();
    if (rest.CompareNoCase("all") == 0) {
        m_section.m_bUseforAll = true;
        return CString();
    }
    const CString syntaxError = FormatGeneticsMessage(kMsgUseforSyntax, Label(line).GetString());
    CStringArray parts;
    // Empty parts are kept on purpose: in "a=x,,b=y" the middle part has no "=" and makes the line
    // a syntax error.
    SplitStringAt(rest, parts, ',', SplitTrim | SplitKeepEmpty);
    if (rest.IsEmpty() || parts.GetSize() == 0) return syntaxError;
    std::vector<UINT> fieldIds;
    std::vector<CString> patterns;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
        const CString& part = parts[i];
        // Only the first "=" divides, so the pattern may contain more of them.
        const int equals = part.Find('=');
        if (equals < 0) return syntaxError;
        const UINT fieldId = GetGeneticsFieldId(part.Left(equals));
        CString value = part.Mid(equals + 1);
        value.Trim();
        if (!fieldId || value.IsEmpty() || value == "*") return syntaxError;
        fieldIds.push_back(fieldId);
        patterns.push_back(value);
    }
    auto condition = std::make_unique<CUseforCondition>();
    // The two lists run in parallel: entry i of the patterns belongs to entry i of the field
    // numbers.
    condition->Assign(fieldIds, patterns);
    m_section.AddUseforCondition(std::move(condition));
    return CString();
}

CString CSectionStatementReader::ReadSexSystem(CStatementLine& line)
{
    if (!IsGenesSection()) return FormatGeneticsMessage(kMsgSexSystemInRules, Label(line).GetString());
    if (line.m_tokens.size() != 2)
        return FormatGeneticsMessage(kMsgSexSystemArguments, Label(line).GetString(),
                                     int(line.m_tokens.size()) - 1);
    const CString& word = line.m_tokens[1];
    int system;
    if (word.CompareNoCase("xy") == 0)
        system = CGeneticsConfigParser::kSexSystemXY;
    else if (word.CompareNoCase("zw") == 0)
        system = CGeneticsConfigParser::kSexSystemZW;
    else
        return FormatGeneticsMessage(kMsgUnknownSexSystem, Label(line).GetString(), word.GetString());
    // Genes present at this point came from the base, as the section's own are read later.
    // Repeating the inherited system is accepted, while switching it would contradict the genes
    // already copied.
    if (system != m_section.m_nSexSystem && m_section.GetGeneCount() > 0)
        return FormatGeneticsMessage(kMsgSexSystemChanged, Label(line).GetString());
    m_section.m_nSexSystem = system;
    return CString();
}

CString CSectionStatementReader::ReadGene(CStatementLine& line)
{
    if (!IsGenesSection()) return FormatGeneticsMessage(kMsgGenesInRules, Label(line).GetString());
    if (line.m_tokens.size() < 3)
        return FormatGeneticsMessage(kMsgGeneArguments, Label(line).GetString(),
                                     int(line.m_tokens.size()) - 1);
    const CString& name = line.m_tokens[1];
    if (!IsValidSymbolName(name))
        return FormatGeneticsMessage(kMsgInvalidGeneName, Label(line).GetString(), name.GetString());
    // Inherited genes are found as well, so a section cannot declare a gene of its base again.
    if (m_section.FindGene(name))
        return FormatGeneticsMessage(kMsgDuplicateGeneName, Label(line).GetString(), name.GetString());
    // Cannot be null here, because the pass selects its lines with this same lookup.
    const CGeneKeyword& keyword = *FindGeneKeyword(line.m_tokens[0]);
    const UINT gene = m_section.AddGene(name, keyword.m_bPolygene, keyword.m_nField);
    // The gene is added first because the parsing works on the definition inside the section.
    // After an error the half-read gene remains, but the reading stops.
    const CString error = m_section.GetGene(gene)->ParseDeclaration(m_section, JoinTokens(line.m_tokens, 2));
    if (!error.IsEmpty())
        return FormatGeneticsMessage(kMsgLineProblem, Label(line).GetString(), error.GetString());
    return CString();
}

CString CSectionStatementReader::ReadLink(CStatementLine& line)
{
    if (!IsGenesSection()) return FormatGeneticsMessage(kMsgLinkInRules, Label(line).GetString());
    // Two genes are followed by one percentage for both parents, or by one for each parent.
    const int arguments = int(line.m_tokens.size()) - 1;
    if (arguments != 3 && arguments != 4)
        return FormatGeneticsMessage(kMsgLinkArguments, Label(line).GetString(), arguments);
    UINT genes[2];
    for (int i = 0; i < 2; ++i) {
        const CString& name = line.m_tokens[size_t(i) + 1];
        genes[i] = m_section.FindGene(name);
        // Gene number 0 stands for an unknown name.
        if (!genes[i])
            return FormatGeneticsMessage(kMsgUnknownGeneQuoted, Label(line).GetString(), name.GetString());
        if (m_section.GetGene(genes[i])->IsPolygene())
            return FormatGeneticsMessage(kMsgPolygeneLinked, Label(line).GetString(), name.GetString());
    }
    double percentages[2];
    for (int parent = 0; parent < 2; ++parent) {
        // With three arguments both rounds read token 3; with four, the rounds read tokens 3 and
        // 4.
        const CString& text = line.m_tokens[arguments == 4 ? size_t(parent) + 3 : 3];
        if (!ReadCrossoverPercentage(text, percentages[parent]))
            return FormatGeneticsMessage(kMsgInvalidCrossover, Label(line).GetString(), text.GetString());
    }
    // Percentages become fractions, 12.5 turning into 0.125. Only the first gene records its
    // partner and the values; the second is merely marked as a target, so the link is followed
    // from first to second.
    m_section.GetGene(genes[0])->SetLinkage(genes[1], percentages[0] / 100, percentages[1] / 100);
    m_section.GetGene(genes[1])->MarkLinkedTo();
    return CString();
}

CString CSectionStatementReader::ReadSexLinkage(CStatementLine& line)
{
    if (!IsGenesSection()) return FormatGeneticsMessage(kMsgSexLinkInRules, Label(line).GetString());
    if (line.m_tokens.size() < 2) return FormatGeneticsMessage(kMsgSexLinkNoGenes, Label(line).GetString());
    // The pass has already matched the whole keyword, so its first letter is enough to tell the
    // two kinds apart.
    const bool shared =
        line.m_tokens[0].Left(1).CompareNoCase(CGeneticsConfigParser::GetSharedSexLetter()) == 0;
    for (size_t i = 1; i < line.m_tokens.size(); ++i) {
        const CString& name = line.m_tokens[i];
        // Relies on GetGene giving null for number 0, which is what FindGene returns for an
        // unknown name.
        CGeneDefinition* gene = m_section.GetGene(m_section.FindGene(name));
        if (!gene)
            return FormatGeneticsMessage(kMsgUnknownGeneQuoted, Label(line).GetString(), name.GetString());
        if (gene->IsPolygene())
            return FormatGeneticsMessage(kMsgPolygeneSexLinked, Label(line).GetString(), name.GetString());
        gene->SetSexLinkage(shared ? kSharedSexLinked : kUnsharedSexLinked);
    }
    return CString();
}

// Requires two linked genes to have the same sex linkage. Looking from the gene that records the
// link covers the pair, and a gene without a partner is passed over.
CString CSectionStatementReader::CheckLinkedSexLinkage() const
{
    // Gene numbers start at 1, so the count itself is the last valid number.
    for (int gene = 1; gene <= m_section.GetGeneCount(); ++gene) {
        const CGeneDefinition* definition = m_section.GetGene(UINT(gene));
        const CGeneDefinition* linked = m_section.GetGene(definition->GetLinkedGene());
        if (definition->IsPolygene() || !linked) continue;
        if (definition->GetSexLinkage() != linked->GetSexLinkage()) {
            return FormatGeneticsMessage(kMsgLinkedSexLinkage, m_section.GetGeneName(UINT(gene)).GetString(),
                                         m_section.GetGeneName(definition->GetLinkedGene()).GetString());
        }
    }
    return CString();
}

CString CSectionStatementReader::ReadDescribe(CStatementLine& line)
{
    // The keyword, the selector, the name and at least one word of text make four tokens. There is
    // no check of the section kind, so a rules section can describe the genes it inherited.
    if (line.m_tokens.size() < 4)
        return FormatGeneticsMessage(kMsgDescribeArguments, Label(line).GetString(),
                                     int(line.m_tokens.size()) - 1);
    const CString& selector = line.m_tokens[1];
    const CString& name = line.m_tokens[2];
    const CString text = JoinTokens(line.m_tokens, 3);
    if (selector.CompareNoCase("gene") == 0) {
        const UINT gene = m_section.FindGene(name);
        if (!gene) return FormatGeneticsMessage(kMsgUnknownGene, Label(line).GetString(), name.GetString());
        m_section.SetGeneDescription(gene, text);
    } else if (selector.CompareNoCase("allele") == 0 || selector.CompareNoCase("range") == 0) {
        UINT code = 0;
        const CString error = m_section.LookupSymbol(name, 0, code);
        if (!error.IsEmpty())
            return FormatGeneticsMessage(kMsgLineProblem, Label(line).GetString(), error.GetString());
        m_section.SetSymbolDescription(code, text);
    } else if (selector.CompareNoCase("genotype") == 0) {
        CGeneEntry entry;
        int sex = kSexUnknown;
        // Besides the pair this reports the sex the genotype implies, which is stored with the
        // text and compared again when a marker asks for it.
        const CString error = entry.ReadAllelePair(m_section, name, kSexUnknown, 0, &sex, nullptr);
        if (!error.IsEmpty())
            return FormatGeneticsMessage(kMsgLineProblem, Label(line).GetString(), error.GetString());
        m_section.AddGenotypeDescription(entry, sex, text);
    } else {
        return FormatGeneticsMessage(kMsgDescribeSelector, Label(line).GetString(), selector.GetString());
    }
    return CString();
}

// Resolves the inside of a marker, a type letter followed by a name, as in "gTabby" for the gene
// Tabby. The letter must be lower case. The caller guarantees at least two characters; false
// leaves the marker as it stands.
bool CSectionStatementReader::FindMarkerText(const CString& marker, CString& text) const
{
    const char type = marker[0];
    const CString name = marker.Mid(1);
    if (type == 'g') {
        const UINT gene = m_section.FindGene(name);
        // A known gene counts as found even when its description is empty, and the marker then
        // disappears.
        if (gene) text = m_section.GetGeneDescription(gene);
        return gene != 0;
    }
    if (type == 'a' || type == 'r') {
        UINT code = 0;
        if (!m_section.LookupSymbol(name, 0, code).IsEmpty()) return false;
        text = m_section.GetSymbolDescription(code);
        return true;
    }
    if (type == 't') {
        CGeneEntry entry;
        int sex = kSexUnknown;
        if (!entry.ReadAllelePair(m_section, name, kSexUnknown, 0, &sex, nullptr).IsEmpty()) return false;
        // Unlike a gene or symbol, a valid genotype without a description is not found, so its
        // marker stays visible.
        return m_section.FindGenotypeDescription(entry, text, sex);
    }
    return false;
}

// Replaces each @...@ marker inside a single token. The tokens are not split again, so a
// description of several words stays in one token and its words are not tested separately as rule
// words.
void CSectionStatementReader::ReplaceMarkers(CStatementLine& line)
{
    for (CString& token : line.m_tokens) {
        int at = token.Find('@');
        while (at >= 0 && at + 2 < token.GetLength()) {
            // Starts behind the type letter, so "@g@" closes at once with an empty name and is not
            // replaced.
            const int close = token.Find('@', at + 2);
            if (close < 0) break;
            CString text;
            if (close > at + 2 && FindMarkerText(token.Mid(at + 1, close - at - 1), text)) {
                // In "x@gTab@y" the marker opens at 1 and closes at 6; with the text "brown" the
                // token becomes "xbrowny" and the scan resumes at 6.
                token = token.Left(at) + text + token.Mid(close + 1);
                // A description may hold markers itself; scanning it again could grow the token
                // without end, so the scan goes on after it.
                at = token.Find('@', at + text.GetLength());
                continue;
            }
            // The closing "@" of an unreplaced marker may open the next one: in "@q@gA@" the
            // second "@" starts "gA".
            at = token.Find('@', at + 1);
        }
    }
}

CString CSectionStatementReader::ReadRule(CStatementLine& line)
{
    size_t wordIndex = 0;
    // Ends without a bounds check because the pass takes only lines that contain a rule word. The
    // first such word divides the line into expression and argument.
    while (!CGeneticsConfigParser::GetRuleKind(line.m_tokens[wordIndex]))
        ++wordIndex;
    const int kind = CGeneticsConfigParser::GetRuleKind(line.m_tokens[wordIndex]);
    const CString word = CGeneticsConfigParser::GetRuleWord(kind);
    const CString label = Label(line);
    if (kind == kRuleLethal && !IsGenesSection())
        return FormatGeneticsMessage(kMsgRuleOnlyGenes, label.GetString(), word.GetString());
    if ((kind == kRuleSay || kind == kRuleCarries) && IsGenesSection())
        return FormatGeneticsMessage(kMsgRuleOnlyRules, label.GetString(), word.GetString());

    const std::vector<CString> expressionTokens(line.m_tokens.begin(),
                                                line.m_tokens.begin() + std::ptrdiff_t(wordIndex));
    const CString expression = JoinTokens(expressionTokens, 0);
    CString argument = JoinTokens(line.m_tokens, wordIndex + 1);
    argument.Trim();

    CGeneticsRule rule;
    rule.m_nKind = kind;
    rule.m_nLine = line.m_nNumber;
    if (expression.IsEmpty())
        return FormatGeneticsMessage(kMsgMissingExpression, label.GetString(), word.GetString());
    // An "always" rule carries neither a condition nor a genotype.
    if (expression.CompareNoCase("always") != 0) {
        CString error;
        if (kind == kRuleAssumed || kind == kRuleAssumedIfFemale || kind == kRuleAssumedIfMale) {
            // Indexed by the distance from kRuleAssumed, so the three assumed kinds must keep
            // consecutive values in this order: any sex, female, male.
            static constexpr int kAssumedSex[] = {kSexUnknown, kSexFemale, kSexMale};
            rule.m_pGenotype = std::make_unique<CGenotype>();
            error = CheckAllelePairs(m_section, expression, *rule.m_pGenotype,
                                     kAssumedSex[kind - kRuleAssumed], 0);
        } else {
            error = ParseGenotypeCondition(expression, m_section, rule.m_pCondition);
        }
        if (!error.IsEmpty()) {
            return FormatGeneticsMessage(kMsgInvalidExpression, label.GetString(), expression.GetString(),
                                         word.GetString(), error.GetString());
        }
    }
    const CString error = ReadRuleArgument(line, kind, rule, argument);
    if (!error.IsEmpty()) return error;
    // The rule joins the section only after expression and argument both passed; on an error it is
    // simply discarded.
    m_section.AddRule(std::move(rule));
    return CString();
}

CString CSectionStatementReader::ReadRuleArgument(const CStatementLine& line, int kind, CGeneticsRule& rule,
                                                  CString argument)
{
    const CString label = Label(line);
    const CString word = CGeneticsConfigParser::GetRuleWord(kind);
    switch (kind) {
    case kRuleSay:
    case kRuleCarries:
        // Substitution comes before the check for empty text, so an argument that turns out empty
        // is refused as well.
        argument = SubstitutedTerms(argument);
        [[fallthrough]];
    case kRuleMeans:
    // The target is kept as a name only; CUserGenetics::CheckGotoTargets looks it up among all
    // sections.
    case kRuleGoto:
        if (argument.IsEmpty())
            return FormatGeneticsMessage(kMsgRuleNeedsText, label.GetString(), word.GetString());
        rule.m_strText = argument;
        break;
    case kRuleMasks: {
        CStringArray names;
        SplitString(argument, names, " ", 0);
        bool valid = names.GetSize() > 0;
        // Stops at the first unknown gene; one bad name rejects the whole list.
        for (INT_PTR i = 0; valid && i < names.GetSize(); ++i)
            valid = m_section.FindGene(names[i]) != 0;
        if (!valid) return FormatGeneticsMessage(kMsgRuleNeedsGenes, label.GetString(), word.GetString());
        rule.m_strText = argument;
        break;
    }
    case kRuleImplies: {
        // The first word names the field and everything after it is the text. A lone word has no
        // text and is reported.
        const int space = argument.Find(' ');
        if (space < 0) return FormatGeneticsMessage(kMsgRuleNeedsField, label.GetString(), word.GetString());
        const CString field = argument.Left(space);
        rule.m_nFieldId = GetGeneticsFieldId(field);
        if (!rule.m_nFieldId)
            return FormatGeneticsMessage(kMsgRuleUnknownField, label.GetString(), word.GetString(),
                                         field.GetString());
        CString text = argument.Mid(space + 1);
        text.Trim();
        if (text.IsEmpty())
            return FormatGeneticsMessage(kMsgRuleNeedsText, label.GetString(), word.GetString());
        rule.m_strText = text;
        break;
    }
    default: // lethal and the assumed kinds take no argument
        break;
    }
    return CString();
}

CString CSectionStatementReader::ReadSelectGenotype(CStatementLine& line)
{
    CString error;
    std::unique_ptr<CGenotypeElement> element =
        ParseGenotypeElement(m_section, line.m_tokens, Label(line), error);
    // A null element is the sign of failure; the message is then in error.
    if (!element) return error;
    m_section.m_genotypeElements.push_back(std::move(element));
    return CString();
}

CString CSectionStatementReader::ReadRemaining(CStatementLine& line)
{
    // A test mating line is for the genotype dialogs and changes nothing here.
    if (line.m_tokens[0].CompareNoCase("testmating") == 0) return CString();
    return FormatGeneticsMessage(kMsgUnknownControlLine, Label(line).GetString());
}

// Copies genes, symbols, genotype selections, descriptions and rules, so that later changes to one
// section do not reach the other. The section's name and its usefor conditions are not taken over.
void CGeneticsConfigParser::InheritFrom(const CGeneticsConfigParser& base)
{
    m_nSexSystem = base.m_nSexSystem;
    // Slot 0 is skipped because real genes start at 1. The target must have no genes of its own
    // yet: the copied tables and rules refer to genes by number, and the numbers match only if the
    // copies land in the same slots.
    for (size_t gene = 1; gene < base.m_genes.size(); ++gene) {
        m_genes.push_back(std::make_unique<CGeneDefinition>(*base.m_genes[gene]));
        m_geneNames.push_back(base.m_geneNames[gene]);
        m_geneDescriptions.push_back(base.m_geneDescriptions[gene]);
        m_ambiguousPairs.push_back(base.m_ambiguousPairs[gene]);
    }
    // These tables are replaced outright and not appended to, another reason to inherit before
    // anything is declared.
    m_symbolNames = base.m_symbolNames;
    m_symbolDescriptions = base.m_symbolDescriptions;
    m_symbolGenes = base.m_symbolGenes;
    m_configuredShares = base.m_configuredShares;
    m_shareOverridden = base.m_shareOverridden;
    m_overrideShares = base.m_overrideShares;
    m_symbolNumbers = base.m_symbolNumbers;
    for (const auto& element : base.m_genotypeElements)
        m_genotypeElements.push_back(element->Clone());
    m_genotypeDescriptions = base.m_genotypeDescriptions;
    for (const CGeneticsRule& rule : base.m_rules) {
        // Jumps to other sections belong to the base alone and are not inherited.
        if (rule.m_nKind == kRuleGoto) continue;
        CGeneticsRule copy;
        copy.m_nKind = rule.m_nKind;
        copy.m_pCondition = CopyGenotypeCondition(rule.m_pCondition.get());
        if (rule.m_pGenotype) copy.m_pGenotype = std::make_unique<CGenotype>(*rule.m_pGenotype);
        copy.m_strText = rule.m_strText;
        copy.m_nFieldId = rule.m_nFieldId;
        // Still the number of the line in the base section, where the rule is written.
        copy.m_nLine = rule.m_nLine;
        m_rules.push_back(std::move(copy));
    }
}
