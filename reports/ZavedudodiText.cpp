/*
 * Writes each ancestor position as a binary number, where a set bit is a mother and the highest
 * bit is the step nearest the subject. The bits become a relation prefix, through which the
 * subject's record, or a parent's, is expanded into the line's fields. For a pair, the highest bit
 * picks the parent's record and only the remaining bits form the prefix.
 */
#include "reports/ZavedudodiText.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

#include <algorithm>

namespace {

constexpr int kNoAnimal = CAncestorCollector::kNone;

CString ExpandForPosition(CRegister& animals, int target, const CString& prefix, const CString& markup)
{
    // An absent animal gives empty text; its position still gets a line with the sex letter.
    if (target == kNoAnimal || !animals.HasRecord(target)) return CString();
    return animals.FormatRecordName(target, markup, prefix, prefix, 0);
}

// The relation words of bits `highest` down to 0 of the position, a set bit a mother.
CString RelationPrefix(unsigned position, int highest)
{
    // Position 1 with highest bit 1 gives "FatherMother". A highest bit of -1 gives an empty
    // prefix, meaning the record itself.
    CString prefix;
    for (int bit = highest; bit >= 0; --bit)
        prefix += (position >> bit) & 1 ? "Mother" : "Father";
    return prefix;
}

} // namespace

CString BuildZavedudodiText(const CAncestorCollector& collector, int generations, const CString& templateText)
{
    const int subject = collector.GetSubject();
    const int pairFather = collector.GetPairFather();
    const int pairMother = collector.GetPairMother();
    CRegister* animals = collector.GetRegister();
    if (!animals || (subject == kNoAnimal && pairFather == kNoAnimal && pairMother == kNoAnimal))
        return CString();

    const CString female = SubstitutedTerms("~FemaleLetter~");
    const CString male = SubstitutedTerms("~MaleLetter~");
    CString lineTemplate = "[e, - ,<RegNo>][e, - ,<DateOfBirth>][e, - ,<Var>]";
    if (!templateText.IsEmpty()) lineTemplate += "[e, - ,[m" + templateText + "]]";

    CString text;
    if (subject != kNoAnimal) {
        CString sexField;
        sexField.Format(" <Sex,%s,%s>", LPCTSTR(female), LPCTSTR(male));
        text += ExpandForPosition(*animals, subject, "", sexField + lineTemplate) + "\n";
    }
    const CString entryTemplate = "<ShortTitledName>" + lineTemplate;
    // At the limit of 16 generations the listing already has 131070 position lines.
    const int listed = std::min(generations, kMaxZavedudodiGenerations);
    for (int generation = 1; generation <= listed; ++generation) {
        text.AppendFormat("--G%d------\n", generation);
        for (unsigned position = 0; position < (1u << generation); ++position) {
            const BOOL nearestIsMother = (position >> (generation - 1)) & 1;
            // A subject takes precedence over a pair. With one parent missing, that parent's half
            // shows sex letters only.
            const int target = subject != kNoAnimal ? subject : nearestIsMother ? pairMother : pairFather;
            const CString prefix = subject != kNoAnimal ? RelationPrefix(position, generation - 1)
                                                        : RelationPrefix(position, generation - 2);
            // The lowest bit is the last step, hence the sex of the ancestor itself.
            text += " " + ((position & 1) ? female : male) + "-" +
                    ExpandForPosition(*animals, target, prefix, entryTemplate) + "\n";
        }
    }
    if (generations > listed)
        text.AppendFormat("The listing stops after generation %d.\n", kMaxZavedudodiGenerations);
    return text;
}
