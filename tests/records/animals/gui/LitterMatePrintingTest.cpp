// The print commands of Litter Mates: the form each proposes and remembers, and the road installed beside
// the others.

#include "records/animals/gui/LitterMatePrinting.h"

#include "records/animals/gui/LitterMatesDlg.h"
#include "store/document/DatabaseSettings.h"

#include <gtest/gtest.h>

namespace {

// Walks one settings object through two form kinds, so that a name remembered for the pedigree can
// be seen not to turn up as the sale agreement's.
TEST(LitterMatePrinting, EachKindProposesItsLastFormAndOnlyAChosenOneIsRemembered)
{
    CDatabaseSettings settings;
    const int pedigree = CLitterMatesDlg::kPedigreeForm, agreement = CLitterMatesDlg::kSaleAgreementForm;
    // With nothing remembered yet, the name passed in comes back unchanged. The next check asks
    // the same without a settings object, so null must give the proposal too.
    EXPECT_EQ(LitterMateFormName(&settings, pedigree, "Pedigree - 3 G Grid"), "Pedigree - 3 G Grid");
    EXPECT_EQ(LitterMateFormName(nullptr, agreement, "Agreements - Sale Agreement"),
              "Agreements - Sale Agreement");
    // The empty and the null name that follow must be ignored. If the empty one were stored,
    // "Pedigree - 5 G" would be lost before it is read back below.
    RememberLitterMateForm(&settings, pedigree, "Pedigree - 5 G");
    RememberLitterMateForm(&settings, pedigree, "");
    RememberLitterMateForm(&settings, agreement, nullptr);
    // "x" is only the fallback here; getting it back would mean that the remembered form was not
    // consulted.
    EXPECT_EQ(LitterMateFormName(&settings, pedigree, "x"), "Pedigree - 5 G");
    EXPECT_EQ(settings.GetRecentText(RecentText::PedigreeForm), "Pedigree - 5 G");
    EXPECT_EQ(LitterMateFormName(&settings, agreement, "Agreements - Sale Agreement"),
              "Agreements - Sale Agreement");
    RememberLitterMateForm(&settings, agreement, "Agreements - Mine");
    EXPECT_EQ(settings.GetRecentText(RecentText::SaleAgreementForm), "Agreements - Mine");
}

TEST(LitterMatePrinting, InstallingThePrintRoadKeepsTheSaleRoads)
{
    // The roads are shared by the whole test program, so the ones in force are put back at the
    // end.
    const CLitterMateRoads saved = GetLitterMateRoads();
    CLitterMateRoads sale;
    sale.isOwnedByUser = [](CRegister&, int) { return TRUE; };
    sale.recordSale = [](CRegister&, int, CWnd*) {};
    SetLitterMateRoads(sale);
    // Installing must add its own road to the set already there; replacing the whole set would
    // lose the two sale functions compared below.
    InstallLitterMatePrinting();
    EXPECT_EQ(GetLitterMateRoads().isOwnedByUser, sale.isOwnedByUser);
    EXPECT_EQ(GetLitterMateRoads().recordSale, sale.recordSale);
    EXPECT_NE(GetLitterMateRoads().printForm, nullptr);
    SetLitterMateRoads(saved);
}

} // namespace
