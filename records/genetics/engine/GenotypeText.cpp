/*
 * Turns genotype text such as "Ee X? size=12.5" into gene entries checked against one genes
 * section, and writes entries back as text. CheckAllelePairs splits the text into items, offers
 * each one to CGeneEntry::ReadAllelePair and, if that refuses it, to
 * CGeneEntry::ReadPolygeneValue. Both readers return an error text, and an empty one means
 * success. A sex implied by one item applies to the items after it, so the order of items matters.
 * Once all items are read they are sorted, which brings repeated genes together to be refused or
 * dropped. The ToText methods go the other way and need the section for symbols and gene names.
 */
#include "records/genetics/engine/GenotypeText.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "text/NumberText.h"
#include "text/Split.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The list is optional: without one the warning is dropped.
void AddWarning(CStringArray* warnings, const CString& text)
{
    if (warnings) warnings->Add(text);
}

// A polygene number with exactly the gene's places of decimals.
CString FormatPlaces(double value, int places)
{
    // The clamp keeps a negative or very large count of places away from to_chars and from the
    // buffer size below.
    places = std::clamp(places, 0, int(CGeneDefinition::kMaxPlaces));
    // The largest double has 309 digits before the point. With a sign, the point and the decimals
    // it still fits into places + 330 characters, so to_chars cannot run out of room and its error
    // code is not consulted.
    std::string text(size_t(places) + 330, '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, places);
    // Cuts off the unused zero bytes, which would otherwise become part of the text.
    text.resize(size_t(result.ptr - text.data()));
    return CString(std::move(text));
}

// Any sex but male selects entry 0, an unknown one too, so callers must make sure first that the
// sex is known.
const char* SexWord(int sex)
{
    return kSexWords[sex == kSexMale ? 1 : 0];
}

const char* SexPluralWord(int sex)
{
    return kSexPluralWords[sex == kSexMale ? 1 : 0];
}

// Cuts a text such as "Ee" or "E?" into its two alleles: the first cut whose two halves are one real
// and one special allele, or two real alleles of one gene.
bool CutAllelePair(const CGeneticsConfigParser& section, const CString& text, CString& first, CString& second)
{
    // Goes from the shortest left half to the longest. A text of one character has no cut and
    // fails at once.
    for (int cut = 1; cut < text.GetLength(); ++cut) {
        const CString left = text.Left(cut), right = text.Mid(cut);
        UINT leftCode = 0, rightCode = 0;
        // LookupSymbol returns an error text, so a half is a known symbol when the result is
        // empty.
        if (!section.LookupSymbol(left, LookupAbsent | LookupUnknown, leftCode).IsEmpty() ||
            !section.LookupSymbol(right, LookupAbsent | LookupUnknown, rightCode).IsEmpty())
            continue;
        const bool leftReal = IsRealAllele(leftCode), rightReal = IsRealAllele(rightCode);
        // Two special alleles name no gene, so the text is refused here without trying the longer
        // cuts.
        if (!leftReal && !rightReal) return false;
        // A special allele goes with any gene, so genes are compared only when both halves are
        // real.
        if (leftReal != rightReal || section.GetSymbolGene(leftCode) == section.GetSymbolGene(rightCode)) {
            first = left;
            second = right;
            return true;
        }
    }
    return false;
}

// The text with the blanks round its commas removed, so that "E , e" stays one item.
CString JoinAroundCommas(const CString& text)
{
    // For "E , e" the first blank is dropped because a comma follows it, the second because the
    // joined text already ends in a comma, which gives "E,e".
    std::string joined;
    const std::string_view view = text.View();
    for (size_t i = 0; i < view.size(); ++i) {
        if (view[i] == ' ') {
            size_t next = i;
            while (next < view.size() && view[next] == ' ')
                ++next;
            const bool besideComma =
                (next < view.size() && view[next] == ',') || (!joined.empty() && joined.back() == ',');
            // A run of blanks that touches no comma is kept, since it separates two items.
            if (!besideComma) joined.append(view.substr(i, next - i));
            // The loop's own increment then moves to the first character after the run.
            i = next - 1;
        } else {
            joined += view[i];
        }
    }
    return CString(std::move(joined));
}

} // namespace

// Reads one item as a maternal and a paternal allele, in that order. The entry is reset first and
// filled only after the last check, so a failed call leaves it in its default state. *impliedSex
// is written only on success and may then be kSexUnknown, while warnings may already have been
// added when the call fails.
CString CGeneEntry::ReadAllelePair(const CGeneticsConfigParser& section, const CString& item, int sex,
                                   int flags, int* impliedSex, CStringArray* warnings)
{
    *this = CGeneEntry();
    int implied = kSexUnknown;
    const bool lenient = flags & AllelePairLenient;
    const bool xy = section.GetSexSystem() == CGeneticsConfigParser::kSexSystemXY;
    const int heterogametic = section.GetHeterogameticSex();
    // Works because the two known sexes are numbered 0 and 1.
    const int homogametic = 1 - heterogametic;

    CStringArray parts;
    SplitStringAt(item, parts, ',');
    if (parts.GetSize() < 1 || parts.GetSize() > 2)
        return FormatGeneticsMessage(kMsgPairCount, item.GetString());

    UINT maternal = 0, paternal = 0;
    if (parts.GetSize() == 1) {
        const CString& part = parts[0];
        UINT code = 0;
        // The whole text is tried as one symbol before it is cut, so a symbol that could also be
        // cut into two alleles is read as a lone allele.
        if (section.LookupSymbol(part, 0, code).IsEmpty()) {
            // A lone allele: the one sex chromosome of the heterogametic sex.
            const UINT gene = section.GetSymbolGene(code);
            const CGeneDefinition* definition = section.GetGene(gene);
            if (!definition) return kMsgInvalidAllele;
            // Refused as an allele only: CheckAllelePairs then offers the same item to
            // ReadPolygeneValue, which accepts range symbols.
            if (definition->IsPolygene()) return FormatGeneticsMessage(kMsgLoneRangeSymbol, part.GetString());
            const int linkage = definition->GetSexLinkage();
            const CString geneName = section.GetGeneName(gene);
            if (linkage == kAutosomal)
                return FormatGeneticsMessage(kMsgLoneNotSexLinked, part.GetString(), geneName.GetString());
            if (sex == homogametic && linkage == kUnsharedSexLinked)
                return FormatGeneticsMessage(kMsgLoneUnsharedHomogametic, part.GetString(),
                                             geneName.GetString(), SexWord(sex), SexPluralWord(sex));
            // The homogametic sex has two of the shared chromosome, so one allele is too few.
            // Lenient reading takes it twice: "E" is read again as "E,E". That text has two parts
            // and skips this branch, so the call nests only once.
            if (sex == homogametic) {
                const CString message =
                    FormatGeneticsMessage(kMsgLoneSharedHomogametic, part.GetString(), geneName.GetString(),
                                          SexWord(sex), SexPluralWord(sex));
                if (!lenient) return message;
                AddWarning(warnings, message);
                return ReadAllelePair(section, part + "," + part, sex, flags, impliedSex, warnings);
            }
            // The X comes from the mother and the Y from the father; the Z from the father, the W from the
            // mother.
            const bool maternalSlot = (linkage == kSharedSexLinked) == xy;
            // With XY a shared gene fills the mother's slot and an unshared one the father's; with
            // the other system both comparisons turn round. The opposite slot is marked absent,
            // not unknown.
            maternal = maternalSlot ? code : kAbsentAllele;
            paternal = maternalSlot ? kAbsentAllele : code;
            if (sex == kSexUnknown) implied = heterogametic;
        } else {
            CString first, second;
            // The whole text has already failed this lookup, so repeating it yields a message that
            // is not empty.
            if (!CutAllelePair(section, part, first, second)) return section.LookupSymbol(part, 0, code);
            // The reference part points into this array and must not be used from here on; first
            // and second are copies. The halves then go through the same checks as a pair written
            // with a comma.
            parts.RemoveAll();
            parts.Add(first);
            parts.Add(second);
        }
    }
    if (parts.GetSize() == 2) {
        // Absent and unknown alleles are accepted in a pair, though not in the lone lookup above,
        // because the other allele can still name the gene.
        const int lookup = LookupAbsent | LookupUnknown | ((flags & AllelePairAnyAllele) ? LookupAny : 0);
        CString message = section.LookupSymbol(parts[0], lookup, maternal);
        if (message.IsEmpty()) message = section.LookupSymbol(parts[1], lookup, paternal);
        if (!message.IsEmpty()) return message;
    }

    const CString maternalText = section.GetSymbolText(maternal),
                  paternalText = section.GetSymbolText(paternal);
    // The gene is known only through a real allele, so at least one is needed.
    if (!IsRealAllele(maternal) && !IsRealAllele(paternal)) return kMsgNoGene;
    if (IsRealAllele(maternal) && IsRealAllele(paternal) &&
        section.GetSymbolGene(maternal) != section.GetSymbolGene(paternal))
        return kMsgDifferentGenes;
    UINT gene = section.GetSymbolGene(IsRealAllele(maternal) ? maternal : paternal);
    const CGeneDefinition* definition = section.GetGene(gene);
    if (!definition) return kMsgInvalidAllele;
    const int linkage = definition->GetSexLinkage();

    // Two alleles of a sex-linked gene tell the sex before either allele's origin is checked: two X (Z)
    // alleles make the homogametic sex, two Y (W) alleles are read as the heterogametic one.
    if (maternal != kAbsentAllele && paternal != kAbsentAllele && linkage != kAutosomal) {
        // An unknown allele counts as present here, so a shared gene with one real and one unknown
        // allele also implies the homogametic sex. A clash with a known sex is an error even in
        // lenient mode.
        implied = linkage == kSharedSexLinked ? homogametic : heterogametic;
        if (sex != kSexUnknown && sex != implied)
            return FormatGeneticsMessage(kMsgWrongSex, item.GetString(), SexWord(sex));
    }

    if (IsRealAllele(maternal)) {
        const CString problem = section.CheckMaternalAllele(maternal, sex, gene);
        if (!problem.IsEmpty()) {
            const CString message =
                FormatGeneticsMessage(kMsgMaternalAllele, maternalText.GetString(), problem.GetString());
            if (!lenient) return message;
            AddWarning(warnings, message);
            // The repair helps only where an absent allele is allowed: for an autosomal gene the
            // check for missing alleles below still returns an error.
            maternal = kAbsentAllele;
        }
    }
    if (IsRealAllele(paternal)) {
        const CString problem = section.CheckPaternalAllele(paternal, sex, gene);
        if (!problem.IsEmpty()) {
            const CString message =
                FormatGeneticsMessage(kMsgPaternalAllele, paternalText.GetString(), problem.GetString());
            if (!lenient) return message;
            AddWarning(warnings, message);
            paternal = kAbsentAllele;
        }
    }
    // A lenient repair may have left no allele.
    if (!IsRealAllele(maternal) && !IsRealAllele(paternal)) return kMsgNoGene;
    // Taken again from an allele that is left, since a repair may have removed the one that named
    // the gene before.
    gene = section.GetSymbolGene(IsRealAllele(maternal) ? maternal : paternal);

    if (maternal == kAbsentAllele || paternal == kAbsentAllele) {
        const bool maternalAbsent = maternal == kAbsentAllele;
        const CString& present = maternalAbsent ? paternalText : maternalText;
        if (definition->IsPolygene())
            return maternalAbsent ? kMsgPaternalIsRangeSymbol : kMsgMaternalIsRangeSymbol;
        if (linkage == kAutosomal)
            return FormatGeneticsMessage(maternalAbsent ? kMsgMaternalMissing : kMsgPaternalMissing,
                                         present.GetString());
        if (linkage == kUnsharedSexLinked) {
            // Only the heterogametic sex has the unshared chromosome, and only one of it.
            if (sex == kSexUnknown) implied = heterogametic;
            if (sex == homogametic)
                return FormatGeneticsMessage(maternalAbsent ? kMsgMaternalMissingUnshared
                                                            : kMsgPaternalMissingUnshared,
                                             present.GetString(), SexWord(sex), SexPluralWord(sex));
        }
    }

    // All checks have passed; the entry is changed only from here on.
    m_nGene = gene;
    m_nMaternal = maternal;
    m_nPaternal = paternal;
    m_nFlags = FlagSet;
    if (impliedSex) *impliedSex = implied;
    return CString();
}

// Accepts a range symbol, "name=number" or "name=low-high". Where ranges are not permitted, a
// symbol becomes its midpoint but a written range is an error. The entry is reset first and stays
// so on failure.
CString CGeneEntry::ReadPolygeneValue(const CGeneticsConfigParser& section, const CString& item,
                                      bool rangesPermitted)
{
    *this = CGeneEntry();
    UINT code = 0;
    if (section.LookupSymbol(item, 0, code).IsEmpty()) {
        UINT gene = 0;
        CString problem = section.CheckRangeSymbol(code, gene);
        const CGeneDefinition* definition = section.GetGene(gene);
        // A missing definition also gives position -1 and thus a problem text, so definition is
        // not null once the return below has been passed.
        const int position = definition ? definition->FindRangeSymbol(code) : -1;
        if (problem.IsEmpty() && position < 0) problem = kMsgInvalidRangeSymbol;
        if (!problem.IsEmpty())
            return FormatGeneticsMessage(kMsgSymbolProblem, item.GetString(), problem.GetString());
        SetPolygene(gene, definition->GetPlaces());
        if (rangesPermitted) {
            double low = 0.0, high = 0.0;
            definition->GetRangeBounds(position, low, high);
            SetRange(low, high);
        } else {
            SetValue(definition->GetRangeMidpoint(position));
        }
        return CString();
    }

    const int equals = item.Find('=');
    if (equals < 0) return kMsgNoPolygeneValue;
    CString name = item.Left(equals), value = item.Mid(equals + 1);
    name.Trim();
    value.Trim();
    if (name.IsEmpty()) return kMsgNoPolygeneName;
    if (value.IsEmpty()) return kMsgNoPolygeneValueText;
    const UINT gene = section.FindGene(name);
    const CGeneDefinition* definition = section.GetGene(gene);
    if (!definition) return FormatGeneticsMessage(kMsgUnknownPolygene, name.GetString());
    if (!definition->IsPolygene()) return FormatGeneticsMessage(kMsgNotPolygene, name.GetString());
    const int places = definition->GetPlaces();

    // A "-" in first place is a minus sign; a later one separates the bounds of a range.
    const int dash = value.Find('-', 1);
    if (dash < 0) {
        double number = 0.0;
        if (!ParseDouble(value, number))
            return FormatGeneticsMessage(kMsgInvalidPolygeneValue, value.GetString(), name.GetString());
        SetPolygene(gene, places);
        SetValue(number);
        return CString();
    }
    if (!rangesPermitted)
        return FormatGeneticsMessage(kMsgRangeNotPermitted, value.GetString(), name.GetString());
    // For "-2--1" the search from the second character finds the dash at index 2, which gives the
    // bounds "-2" and "-1".
    const CString lowText = value.Left(dash), highText = value.Mid(dash + 1);
    double low = 0.0, high = 0.0;
    if (!ParseDouble(lowText, low))
        return FormatGeneticsMessage(kMsgInvalidLowerBound, lowText.GetString(), name.GetString());
    if (!ParseDouble(highText, high))
        return FormatGeneticsMessage(kMsgInvalidUpperBound, highText.GetString(), name.GetString());
    // The comparison takes the gene's places into account; equal or reversed bounds are refused.
    if (!IsDefinitelyBelow(low, high, places))
        return FormatGeneticsMessage(kMsgBoundsNotIncreasing, lowText.GetString(), highText.GetString(),
                                     name.GetString(), places);
    SetPolygene(gene, places);
    SetRange(low, high);
    return CString();
}

// On an error the genotype may hold the items read so far, and *deducedSex is left unwritten, so
// callers should use neither.
CString CheckAllelePairs(const CGeneticsConfigParser& section, const CString& text, CGenotype& genotype,
                         int sex, int flags, CStringArray* warnings, int* deducedSex)
{
    if (warnings) warnings->RemoveAll();
    genotype.Clear();
    int sexInForce = sex;

    CStringArray items;
    // Blanks round commas are removed before the split, as a blank ends an item. A blank beside
    // "=" is not removed and does end the item.
    SplitString(JoinAroundCommas(text), items, " ;");
    if (items.IsEmpty()) return kMsgEmptyPairList;
    const bool lenient = flags & AllelePairsLenient;
    // The two sets of flags have different values: AllelePairsRanges and AllelePairLenient are
    // both 2, so passing flags straight on would turn permitted ranges into lenient reading.
    const int pairFlags =
        ((flags & AllelePairsAnyAllele) ? AllelePairAnyAllele : 0) | (lenient ? AllelePairLenient : 0);

    for (const CString& item : items) {
        CGeneEntry entry;
        // Kept apart from the caller's list so that warnings from a failed reading are not
        // reported when the item turns out to be a polygene value.
        CStringArray pairWarnings;
        int implied = kSexUnknown;
        const CString message =
            entry.ReadAllelePair(section, item, sexInForce, pairFlags, &implied, &pairWarnings);
        if (message.IsEmpty()) {
            if (warnings) warnings->Append(pairWarnings);
            // This settles an unknown sex or repeats the known one, because ReadAllelePair refuses
            // a contradiction. Earlier items are not checked again.
            if (implied != kSexUnknown) sexInForce = implied;
        } else if (!entry.ReadPolygeneValue(section, item, flags & AllelePairsRanges).IsEmpty()) {
            return message;
        }
        genotype.Append(entry);
    }

    // The sort keeps the entries of one gene in the order written, so lenient reading keeps the first.
    genotype.Sort();
    for (int i = 1; i < genotype.GetCount();) {
        const UINT gene = genotype[i].m_nGene;
        if (gene != genotype[i - 1].m_nGene) {
            ++i;
            continue;
        }
        if (!lenient) return kMsgMultiplyDefined;
        AddWarning(warnings,
                   FormatGeneticsMessage(kMsgWarnMultiplyDefined, section.GetGeneName(gene).GetString()));
        // The index stays in place while entries are removed. With genes 3, 3, 3, 5 one warning is
        // given, two entries go, and 5 is next compared with the 3 that was kept.
        while (i < genotype.GetCount() && genotype[i].m_nGene == gene)
            genotype.RemoveAt(i);
    }
    if (deducedSex) *deducedSex = sexInForce;
    return CString();
}

// Writes alleles with the maternal one first, and a polygene as a range symbol where one fits,
// otherwise as name and number.
CString CGeneEntry::ToText(const CGeneticsConfigParser& section, int flags) const
{
    if (!IsPolygene()) {
        const auto alleleText = [&](UINT code) -> CString {
            // An absent allele is left out by default, so a lone sex-linked allele is written the
            // way ReadAllelePair accepts it.
            if (code == kAbsentAllele) return (flags & GeneTextAbsent) ? "!" : "";
            return section.GetSymbolText(code, (flags & GeneTextUnknownMark) ? SymbolTextUnknownMark : 0);
        };
        const CString maternal = alleleText(m_nMaternal), paternal = alleleText(m_nPaternal);
        // Without the comma the reader would have to find the cut itself, which could fall in the
        // wrong place for such a gene.
        if (section.IsAmbiguousPairGene(m_nGene) && !maternal.IsEmpty() && !paternal.IsEmpty())
            return maternal + "," + paternal;
        return maternal + paternal;
    }

    const CGeneDefinition* definition = section.GetGene(m_nGene);
    const int places = GetPlaces();
    // With no definition the count is 0, so the loops below never use the null pointer.
    const int symbols =
        definition && !(flags & GeneTextNoRangeSymbol) ? definition->GetRangeSymbolCount() : 0;
    const CString prefix = (flags & GeneTextNoName) ? CString() : section.GetGeneName(m_nGene) + "=";
    if (!IsRange() || (flags & GeneTextRangeAsValue)) {
        const double value = GetMidpoint();
        // Reading a symbol without ranges stores its midpoint, so a value equal to a midpoint
        // within tolerance is written as that symbol again. The first match wins.
        for (int position = 0; position < symbols; ++position)
            if (IsWithinTolerance(definition->GetRangeMidpoint(position), value, places))
                return section.GetSymbolText(definition->GetAlleles()[size_t(position)]);
        return prefix + FormatPlaces(value, places);
    }
    for (int position = 0; position < symbols; ++position) {
        double low = 0.0, high = 0.0;
        definition->GetRangeBounds(position, low, high);
        // Both bounds must agree; a range that only overlaps a symbol's range is written in
        // numbers.
        if (IsWithinTolerance(low, m_dValue, places) && IsWithinTolerance(high, m_dHigh, places))
            return section.GetSymbolText(definition->GetAlleles()[size_t(position)]);
    }
    return prefix + FormatPlaces(m_dValue, places) + "-" + FormatPlaces(m_dHigh, places);
}

CString CGenotype::ToText(const CGeneticsConfigParser& section, int flags) const
{
    // The method is const, so a copy is sorted. Sort must leave the copy's m_bUnsorted clear, or
    // this call would repeat without end.
    if (m_bUnsorted) {
        CGenotype sorted(*this);
        sorted.Sort();
        return sorted.ToText(section, flags);
    }
    CString text;
    for (int i = 0; i < m_nCount; ++i) {
        // CheckAllelePairs splits items at this blank.
        if (i > 0) text += ' ';
        text += (*this)[i].ToText(section, flags);
    }
    return text;
}
