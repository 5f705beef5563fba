/*
 * Builds the markup text of inbreeding analyses as tables of labels and fields; no coefficient is
 * calculated here. Each builder puts its tab stops before the caller's heading, then adds one row
 * per selector or per generation. The values are placeholders that name a selector and a
 * generation count, and the builders share the selector table and the two field helpers.
 */
#include "AnalysisMarkup.h"

namespace {

constexpr LPCTSTR kLineEnd = "\r\n";

// The labelled selectors in the order the analyses list them.
struct CSelector
{
    int m_number;
    LPCTSTR m_label;
};
// The order here is the row order of both coefficient tables, so the numbers need not ascend.
// Selectors 9 and 13 are absent because the builders place them separately.
constexpr CSelector kSelectors[] = {
    {0, "Inbreeding Coefficient(F)"}, {10, "Rate of inbreeding"},     {11, "Loss of heterozygosity"},
    {1, "Generations found"},         {2, "Full generations found"},  {3, "Theoretical max. ancestors"},
    {4, "Total ancestors found"},     {5, "Unique ancestors"},        {6, "Common ancestors"},
    {7, "Duplicate ancestors"},       {8, "CPU time to calculate F"},
};

// Field(10, 8) gives "<InbreedingCoefficient,10,8>".
CString Field(int selector, int generations)
{
    CString field;
    field.Format("<InbreedingCoefficient,%d,%d>", selector, generations);
    return field;
}

// Wraps a field in the [m...] form used for table values; the closing selector 9 field is added
// without it.
CString Shown(const CString& field)
{
    return "[m" + field + "]";
}

} // namespace

const LPCTSTR kAnimalHeading = "[e,{b+}[mName]:{t}{b-}%,[m<Name>]]\r\n"
                               "[e,{b+}[mSuffix]:{t}{b-}%,[m<Suffix>]]\r\n"
                               "[e,{b+}[mFull Title]:{t}{b-}%,[m<FullTitle>]]\r\n"
                               "\r\n";
const LPCTSTR kMatingHeading = "{b+}[mProspective litter of]{b-}\r\n"
                               "[e,{b+}[mSire]:{t}{b-}%,[m<FatherFullTitledName>]]\r\n"
                               "[e,{b+}[mDam]:{t}{b-}%,[m<MotherFullTitledName>]]\r\n"
                               "\r\n";
const LPCTSTR kTrialMatingHeading = "{b+}[mTrial mating of]{b-}\r\n"
                                    "[e,{b+}[mSire]:{t}{b-}%,[m<FatherFullTitledName>]]\r\n"
                                    "[e,{b+}[mDam]:{t}{b-}%,[m<MotherFullTitledName>]]\r\n"
                                    "\r\n";

CString CoefficientMarkup(LPCTSTR heading, int generations)
{
    CString markup;
    markup.Format("{T35}%s{b+}[mMax generations]:{t}{b-}%d\r\n", heading, generations);
    // The doubled percent sign leaves a single one in the markup, as in the headings, which are
    // passed as arguments and so keep theirs as written.
    for (const CSelector& selector : kSelectors)
        markup.AppendFormat("[e,{b+}[m%s]:{t}{b-}%%,%s]\r\n", selector.m_label,
                            LPCTSTR(Shown(Field(selector.m_number, generations))));
    return markup + kLineEnd + Field(9, generations);
}

CString CoefficientColumnsMarkup(LPCTSTR heading)
{
    // One column for each of the four tab stops set below; a change to either list needs the other
    // changed too.
    constexpr int kColumns[] = {8, 16, 24, 32};
    CString markup = CString("{T35,52,71,90}") + heading + "{b+}[mMax generations]:";
    for (int generations : kColumns)
        markup.AppendFormat("{t}%d", generations);
    markup += "{b-}\r\n";
    for (const CSelector& selector : kSelectors) {
        markup.AppendFormat("{b+}[m%s]:{b-}", selector.m_label);
        for (int generations : kColumns)
            markup += "{t}" + Shown(Field(selector.m_number, generations));
        markup += kLineEnd;
    }
    // 32 repeats the deepest column.
    return markup + kLineEnd + Field(9, 32);
}

CString OptimisationMarkup(LPCTSTR heading, int lastGeneration)
{
    CString markup = CString("{T8,28,48,68}") + heading +
                     "{b+}{t}F%{t}F%{t}F%{t}F%\r\n"
                     "{t}Strict+{t}Strict+{t}Relaxed+{t}Relaxed+\r\n"
                     "{t}Minimum{t}Maximum{t}Prefer{t}Prefer\r\n"
                     "#G{t}CmnAnc F%{t}CmnAnc F%{t}Max F%{t}Max Speed{b-}\r\n";
    // Rows start at generation 2, so a smaller lastGeneration leaves the column titles without
    // rows.
    for (int g = 2; g <= lastGeneration; ++g) {
        markup.AppendFormat("{b+}%dG:{b-}", g);
        // Settings 1 to 4 follow the column titles from left to right. Generation 3 under Strict+
        // Maximum becomes "[m<InbreedingCoefficient,0,3,2>]"; the extra number is why Field is not
        // used.
        for (int setting = 1; setting <= 4; ++setting)
            markup.AppendFormat("{t}[m<InbreedingCoefficient,0,%d,%d>]", g, setting);
        markup += kLineEnd;
    }
    return markup + kLineEnd +
           "The above table demonstrates the effects of the differing optimization settings available for "
           "the "
           "inbreeding calculation. For further information please select {b+}Help Topics{b-} from the "
           "{b+}Help{b-} menu and search for the section on {b+}Inbreeding Configuration{b-}.";
}

CString RateMarkup(LPCTSTR heading, int lastGeneration)
{
    CString markup = CString("{T15,35,53}") + heading + "{b+}#G{t}F%{t}Rate%{t}LOH%{b-}\r\n";
    for (int g = 2; g <= lastGeneration; ++g) {
        markup.AppendFormat("{b+}%dG:{b-}", g);
        // This order must match the titles F%, Rate% and LOH%.
        for (int selector : {0, 10, 11})
            markup += "{t}" + Shown(Field(selector, g));
        markup += kLineEnd;
    }
    markup.AppendFormat("\r\n{b+}Max LOH:{b-}{t}%s\r\n\r\n", LPCTSTR(Shown(Field(13, lastGeneration))));
    return markup + Field(9, lastGeneration);
}
