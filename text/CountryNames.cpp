/*
 * Fills the caller's array by expanding term placeholders into one comma-separated string and
 * splitting that; the built-in list serves only when the user's term yields no names.
 */
#include "text/CountryNames.h"

#include "text/Split.h"
#include "text/TermTable.h"

namespace {

// The countries offered when the user's terms set no list of their own.
constexpr char kDefaultCountries[] =
    "~Country_Mexico~,~Country_NewZealand~,~Country_Canada~,~Country_Australia~,~Country_Austria~,"
    "~Country_Belgium~,~Country_CzechRepublic~,~Country_Denmark~,~Country_Finland~,~Country_France~,"
    "~Country_Germany~,~Country_Greece~,~Country_Hungary~,~Country_Ireland~,~Country_Italy~,"
    "~Country_Luxembourg~,~Country_Malta~,~Country_Netherlands~,~Country_Norway~,~Country_Poland~,"
    "~Country_Portugal~,~Country_Romania~,~Country_Spain~,~Country_Sweden~,~Country_Switzerland~,"
    "~Country_Turkey~,~Country_UnitedKingdom~,~Country_Russia~,~Country_SouthAfrica~,~Country_UnitedStates~";

} // namespace

void ReadCountryNames(CStringArray& names)
{
    names.RemoveAll();
    const CString list = SubstitutedTerms("~CountryList~");
    // An unset term comes back as its bare name, which must not be split into a country of that
    // name.
    if (list != "CountryList") SplitString(list, names, ",");
    if (names.GetSize() > 0) return;
    // Terms are substituted before the split, so a comma inside a term's value separates names
    // too.
    SplitString(SubstitutedTerms(kDefaultCountries), names, ",");
}
