// The Select Genotype window's description: its lines, the choosers' translation between choices and
// genotypes, and the actions of buttons and menus.

#include "ConfigTestHelpers.h"
#include "records/genetics/engine/GenotypeSelection.h"

namespace {

constexpr const char* kSelectionGenes =
    "[genes G]\ngene E E, e\ngene A A, a\npolygene size places=1 default=10\n";

// The elements of a genes section holding the lines; the parse's message when it fails.
struct CDescription
{
    CUserGenetics config;
    CString error;

    // The parse runs here, so a test has to find error empty before it uses Section, Element or
    // Choice.
    explicit CDescription(const CString& lines) { error = ParseConfig(config, kSelectionGenes + lines); }
    const CGeneticsConfigParser& Section() const { return config.GetSection(0); }
    // The index counts the selectgenotype lines from 0, in the order they are written.
    CGenotypeElement& Element(int index) const { return *Section().GetGenotypeElements()[size_t(index)]; }
    CGenotypeChoiceElement& Choice(int index) const
    {
        // The cast is not checked at run time, so the index must be that of a "genes" line;
        // buttons and menus have classes of their own and are cast where they are used.
        return static_cast<CGenotypeChoiceElement&>(Element(index));
    }
};

} // namespace

TEST(GenotypeSelection, LineErrors)
{
    // Some cases fix a rule as well as a wording. "X" and "x" are duplicates because names are
    // compared without regard to case. A stray word "choices" is reported as an unknown option
    // only once real choices are present; without them the missing choices are reported first. The
    // flag "u" is known to a genes line but not to a button. "~e" fails because "~" takes the name
    // of a gene and e is an allele.
    const struct
    {
        const char* line;
        const char* error;
    } kCases[] = {
        {"selectgenotype", "line 5, insufficient arguments for 'selectgenotype' line"},
        {"selectgenotype widget", "line 5, unknown element type 'widget' for 'selectgenotype' line"},
        {"selectgenotype tab flags=n",
         "line 5, error in 'selectgenotype' line: unknown option(s): 'flags=n'"},
        {"selectgenotype genes choices",
         "line 5, error in 'selectgenotype' line: at least 2 choices are required"},
        {"selectgenotype genes choices=X:EE|Y:ee choices",
         "line 5, error in 'selectgenotype' line: unknown option(s): 'choices'"},
        {"selectgenotype genes flags=rlz choices=EE|ee",
         "line 5, error in 'selectgenotype' line: unknown flag characters: 'z'"},
        {"selectgenotype button flags=u",
         "line 5, error in 'selectgenotype' line: unknown flag characters: 'u'"},
        {"selectgenotype genes choices=X*:EE|Y*:ee",
         "line 5, error in 'selectgenotype' line: default choice multiply defined"},
        {"selectgenotype genes choices=X:EE|x:ee",
         "line 5, error in 'selectgenotype' line: duplicate choice 'x' seen"},
        {"selectgenotype genes choices=X:EE|Y:",
         "line 5, error in 'selectgenotype' line: missing alleles for choice #2"},
        {"selectgenotype genes flags=u choices=Assumed:EE|Y:ee",
         "line 5, error in 'selectgenotype' line: when 'u' flag given, you may not explicitly add an "
         "'assumed' "
         "choice"},
        {"selectgenotype button onclick=", "line 5, error in 'selectgenotype' line: action list missing"},
        {"selectgenotype menu items=Clear",
         "line 5, error in 'selectgenotype' line: colon missing in action list"},
        {"selectgenotype menu items=:~E", "line 5, error in 'selectgenotype' line: action list has no name"},
        {"selectgenotype button onclick=~e",
         "line 5, error in 'selectgenotype' line: unknown gene 'e' in action element"},
        {"selectgenotype button onclick=\"EE if\"", "line 5, error in 'selectgenotype' line: error in action "
                                                    "element: unknown allele or range symbol 'if'"},
        {"selectgenotype button onclick=\"EE if ee not not AA\"",
         "line 5, error in 'selectgenotype' line: error in 'if' clause: unexpected 'not' seen"},
    };
    for (const auto& test : kCases) {
        // Each case is parsed on its own, so an error cannot hide the next one and the line number
        // stays 5.
        CDescription description(test.line);
        EXPECT_EQ(description.error, test.error) << test.line;
    }
}

TEST(GenotypeSelection, AttributesAndPresentation)
{
    // Six elements, indexed 0 to 5 below. The upper-case type, the quoted option with blanks in it
    // and the trailing comment must all be accepted.
    CDescription description("selectgenotype GENES \"label=Colour of coat:\" help=Pick flags=nx "
                             "choices=EE|ee # a comment\n"
                             "selectgenotype genes label=\"With names\" choices=Black:EE|Red:ee\n"
                             "selectgenotype genes flags=rl choices=Black:EE|Red:ee\n"
                             "selectgenotype genes flags=su choices=\"Red:ee|Black*:EE|Agouti:AA\"\n"
                             "selectgenotype genes flags=gu choices=\"X:EE|Y:ee\"\n"
                             "selectgenotype genes flags=R choices=\"X:EE|Y:ee\"");
    ASSERT_EQ(description.error, "");
    const CGenotypeChoiceElement& box = description.Choice(0);
    EXPECT_EQ(box.m_strLabel, "Colour of coat:");
    EXPECT_EQ(box.m_strHelp, "Pick");
    // Compared as a whole, so the flags "n" and "x" must give these two bits and no others.
    EXPECT_EQ(box.m_nOptions, 0x8u | 0x8000u);
    // Two choices written as bare alleles give a check box; naming them, as the next line of the
    // text does, gives radio buttons.
    EXPECT_EQ(box.m_nPresentation, CGenotypeChoiceElement::kCheckBox);
    EXPECT_EQ(description.Choice(1).m_strLabel, "With names");
    EXPECT_EQ(description.Choice(1).m_nPresentation, CGenotypeChoiceElement::kRadios);
    // With both "r" and "l" given, the list is what results.
    EXPECT_EQ(description.Choice(2).m_nPresentation, CGenotypeChoiceElement::kList);

    // Sorted by name, the default following its choice; "Assumed" first in a list.
    const CGenotypeChoiceElement& sorted = description.Choice(3);
    // Three choices are written and the "u" flag adds the fourth, "Assumed".
    ASSERT_EQ(sorted.GetChoiceCount(), 4);
    EXPECT_EQ(sorted.m_names[0], "Assumed");
    EXPECT_EQ(sorted.m_names[1], "Agouti");
    EXPECT_EQ(sorted.m_names[2], "Black");
    // The default is kept by choice and not by position: Black is written second, sorting puts it
    // behind Agouti, and "Assumed" in front moves it on to index 2.
    EXPECT_EQ(sorted.m_nDefaultChoice, 2);
    EXPECT_EQ(sorted.m_nAssumedIndex, 0);

    // The genotype in the names; "Assumed" last for radio buttons.
    const CGenotypeChoiceElement& named = description.Choice(4);
    // The "g" flag puts the alleles in brackets behind the name.
    EXPECT_EQ(named.m_names[0], "X (EE)");
    EXPECT_EQ(named.m_names[2], "Assumed");
    EXPECT_TRUE(description.Choice(5).m_nOptions & kGenotypeFieldRadiosAcross);
}

TEST(GenotypeSelection, FieldsFollowTheSexAndTheGenotype)
{
    CDescription description("selectgenotype genes flags=F choices=X:EE|Y:ee\n"
                             "selectgenotype genes flags=fu label=Box choices=EE|ee\n"
                             "selectgenotype genes flags=u choices=\"X:EE|Y*:ee|Z:Ee;eE\"\n"
                             "selectgenotype genes flags=lou choices=\"Small:size=2|Big:size=20\"");
    ASSERT_EQ(description.error, "");
    const CGeneticsConfigParser& section = description.Section();
    // Shared by all the calls below, so that the last check can see what each of them added.
    std::vector<UINT> covered;
    CGenotypeFieldSpec field;
    // With "F" the line gives no field at all for an unknown sex, while the lower-case "f" of the
    // next element keeps the field and only disables it for a male.
    EXPECT_FALSE(description.Element(0).DescribeField(section, kSexUnknown, CGenotype(), covered, "", field));
    EXPECT_TRUE(description.Element(0).DescribeField(section, kSexFemale, CGenotype(), covered, "", field));

    // A check box of two unnamed choices and "Assumed" has three states; disabled for a male.
    field = CGenotypeFieldSpec();
    ASSERT_TRUE(
        description.Element(1).DescribeField(section, kSexMale, CGenotype(), covered, "Genes", field));
    EXPECT_EQ(field.m_nKind, CGenotypeFieldSpec::kCheckBox);
    // An exact comparison: the third state comes with the "Assumed" choice, the disabling with "f"
    // and a male, the grouping with the group name passed in.
    EXPECT_EQ(field.m_nOptions,
              DWORD(kGenotypeFieldThreeState | kGenotypeFieldDisabled | kGenotypeFieldGrouped));
    EXPECT_EQ(field.m_strGroup, "Genes");
    EXPECT_EQ(field.m_nInitialIndex, 2); // no default: "Assumed"
    // Its third state stands for "Assumed" and adds nothing.
    auto& box = description.Choice(1);
    // An index of 0 or more picks the choice by position: 0 is EE, 1 is ee and 2 is "Assumed".
    // With -1, as further down, the text decides instead.
    EXPECT_EQ(box.GetChosenAlleles(section, 2, "").GetCount(), 0);
    EXPECT_EQ(box.GetChosenAlleles(section, 1, "").ToText(section), "ee");

    // The default for an empty genotype, else the matching choice (any alternative), else "Assumed".
    CGenotypeChoiceElement& list = description.Choice(2);
    // A fresh description before each call, so that nothing left by the previous one can satisfy
    // the checks.
    field = CGenotypeFieldSpec();
    ASSERT_TRUE(list.DescribeField(section, kSexUnknown, CGenotype(), covered, "", field));
    // In this list "Assumed" has index 0, X 1, Y 2 and Z 3, so the default Y is expected at 2.
    EXPECT_EQ(field.m_nInitialIndex, 2);
    field = CGenotypeFieldSpec();
    ASSERT_TRUE(list.DescribeField(section, kSexUnknown, ReadGenotype(section, "eE AA"), covered, "", field));
    // eE is the second alternative of Z. The AA beside it does not matter, since no choice of this
    // list mentions gene A.
    EXPECT_EQ(field.m_nInitialIndex, 3);
    int index = 0;
    CString text;
    ASSERT_TRUE(list.GetShownValue(section, ReadGenotype(section, "AA"), index, text));
    // The genotype is not empty but has nothing for gene E, so the result is "Assumed" and not the
    // default Y.
    EXPECT_EQ(text, "Assumed");
    // Typed text is compared with the names without regard to case, for "Assumed" as for "x"
    // below.
    EXPECT_EQ(list.GetChosenAlleles(section, -1, "assumed").GetCount(), 0);
    EXPECT_EQ(list.GetChosenAlleles(section, -1, "x").ToText(section), "EE");

    // Other values: a genotype no choice matches shows its own text, and a bare number is the polygene.
    CGenotypeChoiceElement& other = description.Choice(3);
    field = CGenotypeFieldSpec();
    ASSERT_TRUE(
        other.DescribeField(section, kSexUnknown, ReadGenotype(section, "size=7.5"), covered, "", field));
    EXPECT_TRUE(field.m_bUseText);
    // 7.5 is neither 2 nor 20, so the field shows the value as text, without the name of the
    // polygene.
    EXPECT_EQ(field.m_strText, "7.5");
    // "Assumed", Small and Big take indexes 0 to 2, which leaves 3 for the entry the "o" flag
    // adds.
    EXPECT_EQ(field.m_names[3], "Other Value:");
    EXPECT_EQ(other.GetChosenAlleles(section, -1, "12").ToText(section), "size=12.0");
    // Text that cannot be read adds no alleles; the caller gets an empty genotype and no message.
    EXPECT_EQ(other.GetChosenAlleles(section, -1, "nonsense").GetCount(), 0);
    // One entry for each call that returned true, repeats included: four for gene 1 and one for
    // size. The call refused for an unknown sex added nothing.
    EXPECT_EQ(covered, (std::vector<UINT>{1, 1, 1, 1, 3}));
}

TEST(GenotypeSelection, ActionsTestTheGenotypeBeforeTheClick)
{
    CDescription description(
        "selectgenotype button onclick=\"~E ~A\"\n"
        "selectgenotype button onclick=\"ee if EE ; EE if not EE\"\n"
        "selectgenotype menu items=\"Red && gold: ee|Agouti: AA size=3\" items=\"Bad: ~A\"");
    ASSERT_EQ(description.error, "");
    const CGeneticsConfigParser& section = description.Section();
    const auto& clear = static_cast<const CGenotypeButtonElement&>(description.Element(0));
    CGenotype working = ReadGenotype(section, "Ee AA size=4");
    // Act tests its conditions on the first genotype and changes the second. These steps have no
    // conditions, so the same object can serve as both.
    clear.Act(section, working, working);
    EXPECT_EQ(working.ToText(section), "size=4.0");

    const auto& toggle = static_cast<const CGenotypeButtonElement&>(description.Element(1));
    working = ReadGenotype(section, "EE Aa");
    // The copy matters here. The first step turns EE into ee; if the second step looked at that
    // result, "not EE" would hold and EE would be put back. Tested on the copy, it is skipped.
    const CGenotype snapshot = working;
    toggle.Act(section, snapshot, working);
    EXPECT_EQ(working.ToText(section), "ee Aa");

    const auto& menu = static_cast<const CGenotypeMenuElement&>(description.Element(2));
    // The two "items" options add up: two items from the first and one from the second.
    ASSERT_EQ(menu.m_items.size(), 3u);
    // The doubled ampersand stays in the stored name.
    EXPECT_EQ(menu.m_items[0].m_strName, "Red && gold");
    working = ReadGenotype(section, "Ee Aa size=4");
    menu.Act(section, 1, working, working);
    // Item 1 is Agouti: it replaces the alleles of A and the value of size and leaves E, which it
    // does not name, alone.
    EXPECT_EQ(working.ToText(section), "Ee AA size=3.0");
    // There is no item 7, and an index beyond the items leaves the genotype unchanged.
    menu.Act(section, 7, working, working);
    EXPECT_EQ(working.ToText(section), "Ee AA size=3.0");
}

// An action has to set one definite value, so a range is not accepted as a step and its whole text
// is reported as an unknown symbol.
TEST(GenotypeSelection, RangesAreNoSteps)
{
    CDescription description("selectgenotype button onclick=size=2-4");
    EXPECT_EQ(description.error, "line 5, error in 'selectgenotype' line: error in action element: unknown "
                                 "allele or range symbol 'size=2-4'");
}
