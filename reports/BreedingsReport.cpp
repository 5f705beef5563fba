/*
 * Produces the Breedings report as plain text and the markup that calls for it. Parse must come
 * first, since it resets the settings and stores the order and description lines; a run then
 * collects the children into m_children, and BuildReport groups them, sorts the litters and writes
 * a heading followed by one block per litter. The mode tells which parent belongs in the heading
 * and which is listed with each litter.
 */
#include "reports/BreedingsReport.h"

#include "forms/render/BracketMarkup.h"
#include "reports/BreedingGroups.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/OffspringWalks.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

namespace {

constexpr LPCTSTR kDefaultParentLine =
    "[e, - ~ShortRegistrationNo~: ,<RegNo>][e, - ~DOB~: ,<DateOfBirth>][e, - ~Variety~: ,<Var>]";
constexpr LPCTSTR kDefaultChildLine = "[e, - ~ShortRegistrationNo~: ,<RegNo>][e, - ~Variety~: ,<Var>]";

// The markup's angle fields filled from the animal's record, then its bracket constructs expanded.
CString Describe(CRegister& animals, int animal, const CString& markup)
{
    // A number without a record gives an empty description, so the surrounding line is still
    // written.
    if (!animals.HasRecord(animal)) return CString();
    return ExpandBracketMarkup(animals.FormatRecordName(animal, markup, "", nullptr, 0));
}

} // namespace

void CBreedingsReportSettings::Reset()
{
    m_nSort = 0;
    m_strParentLine.Empty();
    m_strChildLine.Empty();
    m_children.clear();
}

BOOL CBreedingsReportSettings::Parse(LPCTSTR fieldName, const CStringArray& arguments)
{
    Reset();
    if (CString(fieldName ? fieldName : "").CompareNoCase("Breedings") != 0) return FALSE;
    int sort = 0;
    // The field counts orders from 1 and the code from 0: "3" is stored as 2, by mother, date,
    // father. "0", "7" or a word leaves m_nSort at the 0 set by Reset.
    if (arguments.GetSize() > 0 && ParseInt(arguments[0], sort) && sort >= 1 && sort <= kSortOrders)
        m_nSort = sort - 1;
    if (arguments.GetSize() > 1) m_strParentLine = arguments[1];
    if (arguments.GetSize() > 2) m_strChildLine = arguments[2];
    return TRUE;
}

CString CBreedingsReportSettings::RunForAnimal(CRegister& animals, int animal)
{
    int sex = animal_fields::kSexUnknown;
    if (animals.HasRecord(animal)) {
        CRecordPtr record(&animals, animal);
        if (record.Get())
            sex = record->GetFieldInt(animal_fields::kSex, animal_fields::kSexUnknown,
                                      CFieldType::kCurrentValues);
    }
    // A missing record also ends here, because the sex then keeps its unknown starting value. The
    // sex is needed to know on which side of the breedings the animal stands.
    if (sex != animal_fields::kSexMale && sex != animal_fields::kSexFemale) return "Sex not set";
    // Cleared so that a second run on the same settings does not count the children of the first.
    m_children.clear();
    CollectOffspring(m_children, animals, animal);
    return BuildReport(animals, sex == animal_fields::kSexMale ? kMale : kFemale);
}

CString CBreedingsReportSettings::RunForPair(CRegister& animals, int father, int mother)
{
    if (father == CBreedingEntry::kNone || mother == CBreedingEntry::kNone) return CString();
    m_children.clear();
    CollectOffspringOfPair(m_children, animals, father, mother, CPartialDate(), kOffspringOfPair);
    return BuildReport(animals, kPair);
}

CString CBreedingsReportSettings::BuildReport(CRegister& animals, int mode)
{
    CBreedingGroups groups;
    for (const int child : m_children)
        groups.AddChildToBreedings(animals, child);
    std::vector<CBreedingEntry> breedings = groups.FlushBreedings();
    // Also protects the uses of breedings[0] below. Children with neither parent recorded form no
    // breeding, so this can happen even when m_children is not empty.
    if (breedings.empty()) return "No breedings found";
    // The list arrives sorted by record numbers and date, and this sort is stable, so breedings
    // that tie on names and date stay in record number order.
    SortBreedingEntries(breedings, m_nSort);

    const CString father = SubstitutedTerms("~Father~");
    const CString mother = SubstitutedTerms("~Mother~");
    const CString child = SubstitutedTerms("~Child~");
    const CString children = SubstitutedTerms("~Children~");
    // Only the default line has its terms substituted here; a line given as an argument is used as
    // it stands.
    const CString parentLine =
        m_strParentLine.IsEmpty() ? SubstitutedTerms(kDefaultParentLine) : m_strParentLine;
    const CString childLine = m_strChildLine.IsEmpty() ? SubstitutedTerms(kDefaultChildLine) : m_strChildLine;

    CString text;
    if (mode == kPair) text += father;
    // The heading takes the parent from the first breeding, which relies on all gathered children
    // sharing the parent or parents the mode stands for.
    if (mode == kMale || mode == kPair) text += Describe(animals, breedings[0].m_nFather, parentLine) + "\n";
    if (mode == kPair) text += mother;
    if (mode == kFemale || mode == kPair)
        text += Describe(animals, breedings[0].m_nMother, parentLine) + "\n";
    if (breedings.size() == 1)
        text += "1 breeding located";
    else
        text.AppendFormat("%d breedings located", int(breedings.size()));
    text += "\n\n";

    const int count = int(breedings.size());
    for (int i = 0; i < count; ++i) {
        const CBreedingEntry& breeding = breedings[size_t(i)];
        text.AppendFormat("%d/%d: ", i + 1, count);
        text += breeding.m_dateOfBirth.Format(OutputDateFormat) + "\n";
        // A litter without a known father gets no partner line, whereas the male report below
        // still writes the mother's label and leaves the rest blank.
        if (mode == kFemale && breeding.m_nFather != CBreedingEntry::kNone)
            text += "  " + father + " " + Describe(animals, breeding.m_nFather, "<ShortTitledName>") + " " +
                    Describe(animals, breeding.m_nFather, parentLine) + "\n";
        if (mode == kMale) {
            text += "  " + mother + " ";
            if (breeding.m_nMother != CBreedingEntry::kNone)
                text += Describe(animals, breeding.m_nMother, "<ShortTitledName>") + " " +
                        Describe(animals, breeding.m_nMother, parentLine);
            text += "\n";
        }
        const size_t litter = breeding.m_offspring.size();
        text.AppendFormat("  %d ", int(litter));
        text += (litter == 1 ? child : children) + ":\n";
        for (size_t j = 0; j < litter; ++j) {
            text.AppendFormat("    %d: ", int(j + 1));
            // Names were stored when the child was grouped, at the same index as its number, so
            // only the description is read from the record now.
            text +=
                breeding.m_offspringNames[j] + Describe(animals, breeding.m_offspring[j], childLine) + "\n";
        }
        text += "\n";
    }
    return text;
}

CString BuildBreedingsTable(LPCTSTR titleField, int variant)
{
    // The remainder keeps the sign of the variant: 8 gives 2, written as sort 3 in the field,
    // while -1 gives -1 and is raised to 0.
    int sort = variant % CBreedingsReportSettings::kSortOrders;
    if (sort < 0) sort = 0;
    CString markup;
    // The field gets sort + 1 because Parse takes 1 off again. Terms are substituted in the whole
    // markup, the title field included.
    markup.Format("%s - %s\r\n\r\n%s<%s,%d>", titleField ? titleField : "", "Breedings", "{fDocument Table}",
                  "Breedings", sort + 1);
    return SubstitutedTerms(markup);
}
