// The Population Defaults sheet: what each page lists and shows, how the choice and the edit change
// the sheet's store at once, and that only OK reaches "Genetics.Dat" and the configuration.

#include "records/genetics/gui/PopulationDefaultsSheet.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/UserGenetics.h"
#include "resources/genetics_population.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/Split.h"
#include "text/TermTable.h"
#include "ui/dialogs/DialogUiServices.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Two genes and a polygene; the store overrides e.
constexpr const char* kPopulationConfig = "[genes Cavy]\n"
                                          "gene E E:50%, e:50%\n"
                                          "gene B B:70%, b:30%\n"
                                          "polygene size places=1 default=10 ranges=0,Small,8,Large,20\n"
                                          "describe gene E Extension of black pigment\n"
                                          "describe allele e Red\n";

CString ParsePopulationConfig(CUserGenetics& config, const char* text)
{
    CStringArray lines;
    SplitLines(lines, text);
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        numbers.push_back(int(i) + 1);
    return config.Parse(lines, numbers);
}

// Each test hands its checks to Run, which opens the sheet over this configuration and the scratch
// folder. Stored reads the sheet's own working store, while Section reads the configuration behind
// it, so a test can tell an edit in progress from one that OK has applied.
class PopulationDefaultsSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUiServices(&services);
        SetGeneticsFolder(folder.Path());
        // As the program starts: dialog texts in the breeder's words, "customised" among them.
        AddTerm("Customised", "Customised", 1);
        InstallTermSubstitution();
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-read
        // configuration; TearDown still runs.
        ASSERT_EQ(ParsePopulationConfig(config, kPopulationConfig), "");
    }
    // The services object is a member of the fixture, so the global pointer to it has to be
    // cleared before the fixture is destroyed, or the next test would start with a dangling one.
    void TearDown() override
    {
        SetLoadedTextSubstituter(nullptr);
        SetGeneticsFolder("");
        SetUiServices(nullptr);
    }

    // Runs the command: `act` works on the sheet while it shows, then the button ends it.
    BOOL Run(const std::function<void(CPopulationDefaultsSheet&)>& act, int button = IDOK)
    {
        // The expectations live inside the callback. Without this flag a sheet that never showed
        // would skip all of them and the test would still pass.
        bool acted = false;
        // The callback has to be set up before the command starts, because the command returns
        // only once the sheet has been closed from within it.
        WhenDialogShows([&](CDialog* dialog) {
            acted = true;
            act(*static_cast<CPopulationDefaultsSheet*>(dialog));
            // An ASSERT that fails inside `act` returns from `act` alone, so the button is still
            // pressed and the command can end.
            ClickButton(dialog, button);
        });
        const BOOL result = EditPopulationDefaults(config, nullptr);
        EXPECT_TRUE(acted);
        return result;
    }
    const CGeneticsConfigParser& Section() const { return config.GetSection(0); }
    UINT Symbol(const char* name) const
    {
        UINT code = 0;
        EXPECT_EQ(Section().LookupSymbol(name, 0, code), "");
        return code;
    }
    // The override of the allele in the sheet's store; -1 when there is none.
    double Stored(CPopulationDefaultsSheet& sheet, const char* allele) const
    {
        // Minus one cannot be mistaken for a stored value, as 0 is itself a valid override. Values
        // are fractions: 25 percent comes back as 0.25.
        double fraction = -1;
        return sheet.m_store.GetAlleleDistribution(Symbol(allele), allele, fraction) ? fraction : -1;
    }
    static void Select(CPopulationDefaultsPage& page, int row)
    {
        page.m_list.SetCurSel(row);
        // The change is announced by hand with the list's own handle and control number.
        // SendMessage waits for the handler, so the page has already followed the new row when
        // Select returns.
        NMHDR hdr{page.m_list.m_hWnd, UINT_PTR(page.m_list.GetDlgCtrlID()), LWN_SELCHANGE};
        page.SendMessage(WM_NOTIFY, hdr.idFrom, LPARAM(&hdr));
    }
    static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    CDialogUiServices services;
    CMessageRecorder messages{IDOK};
    CScratchFolder folder;
    CUserGenetics config;
};

TEST_F(PopulationDefaultsSheetTest, TheChoiceAndEveryKeystrokeGoIntoTheStoreAtOnce)
{
    Run(
        [&](CPopulationDefaultsSheet& sheet) {
            CAlleleDistributionsPage& page = sheet.m_alleles;
            ASSERT_EQ(page.m_rows.size(), 4u) << "E, e, B, b: no range symbol";
            EXPECT_EQ(page.m_list.GetColumnCount(), 2);
            EXPECT_EQ(page.GetCellText(0, 0), "E");
            EXPECT_EQ(page.GetCellText(1, 0), "e - Red");
            EXPECT_EQ(page.GetCellText(3, 1), "30.00% ");
            // The first row is current as soon as the sheet opens, without any call to Select.
            EXPECT_EQ(page.m_nCurrentRow, 0);
            EXPECT_EQ(ControlText(&page, IDC_POPULATION_USE_DEFAULT), "Use default (50.00% )");
            EXPECT_EQ(ControlText(&page, IDC_POPULATION_INFORMATION), "Gene E\r\nExtension of black pigment");
            EXPECT_FALSE(Enabled(page, IDC_POPULATION_OVERRIDE_VALUE));

            ClickButton(&page, IDC_POPULATION_USE_OVERRIDE);
            EXPECT_EQ(Stored(sheet, "E"), 0) << "an empty edit overrides with 0 at once";
            EXPECT_TRUE(Enabled(page, IDC_POPULATION_OVERRIDE_VALUE));
            // The store holds 0 before this line too, so the check shows that 150 is neither
            // stored as 1.5 nor cut down to 1.
            page.SetDlgItemText(IDC_POPULATION_OVERRIDE_VALUE, "150");
            EXPECT_EQ(Stored(sheet, "E"), 0) << "out of range counts as 0";
            page.SetDlgItemText(IDC_POPULATION_OVERRIDE_VALUE, "25");
            EXPECT_EQ(Stored(sheet, "E"), 0.25);
            EXPECT_EQ(page.GetCellText(0, 1), "25.00% ");

            // The configured value typed as an override still counts as customised.
            page.SetDlgItemText(IDC_POPULATION_OVERRIDE_VALUE, "50");
            EXPECT_TRUE(page.GetRowInfo(0).m_bCustomised);
            // Going to row 2 and back makes the page fill the edit again from the store, which is
            // why the typed "50" returns in its formatted form.
            Select(page, 2);
            Select(page, 0);
            EXPECT_EQ(ControlText(&page, IDC_POPULATION_OVERRIDE_VALUE), "50.00% ");
            EXPECT_EQ(page.IsDlgButtonChecked(IDC_POPULATION_USE_OVERRIDE), UINT(BST_CHECKED));

            ClickButton(&page, IDC_POPULATION_USE_DEFAULT);
            // Choosing the default removes the override altogether; storing the configured 0.5
            // instead would leave the row customised.
            EXPECT_EQ(Stored(sheet, "E"), -1);
            EXPECT_FALSE(page.GetRowInfo(0).m_bCustomised);
            EXPECT_FALSE(Enabled(page, IDC_POPULATION_OVERRIDE_VALUE));
        },
        IDCANCEL);
}

// The two runs share one file and one configuration. The first removes the override of e and
// cancels, so the second finds it again only if the cancelled change was dropped.
TEST_F(PopulationDefaultsSheetTest, OkSavesAndAppliesAndCancelTouchesNothing)
{
    const std::string old = "alleledistribution e 25\r\n";
    const CString path = folder.Write("Genetics.Dat", old);
    EXPECT_FALSE(Run(
        [&](CPopulationDefaultsSheet& sheet) {
            EXPECT_EQ(Stored(sheet, "e"), 0.25) << "the store is read from the file";
            EXPECT_TRUE(sheet.m_alleles.GetRowInfo(1).m_bCustomised);
            SaveShot(&sheet, "population_defaults_alleles");
            Select(sheet.m_alleles, 1);
            EXPECT_EQ(ControlText(&sheet.m_alleles, IDC_POPULATION_OVERRIDE_VALUE), "25.00% ");
            ClickButton(&sheet.m_alleles, IDC_POPULATION_USE_DEFAULT);
        },
        IDCANCEL));
    EXPECT_EQ(ReadBytes(path), old);
    // The file says 25 percent, yet the configuration keeps its 0.5: opening the sheet reads the
    // file into the store without applying it.
    EXPECT_EQ(Section().GetAlleleShare(Symbol("e")), 0.5);

    EXPECT_TRUE(Run([&](CPopulationDefaultsSheet& sheet) {
        sheet.SetActivePage(&sheet.m_polygenes);
        CPolygeneDefaultsPage& page = sheet.m_polygenes;
        ASSERT_EQ(page.m_rows.size(), 1u);
        EXPECT_EQ(ControlText(&page, IDC_POPULATION_USE_DEFAULT), "Use default (10)");
        ClickButton(&page, IDC_POPULATION_USE_OVERRIDE);
        // A polygene's default is a plain number, not a percentage, so 12.5 is shown and saved as
        // typed.
        page.SetDlgItemText(IDC_POPULATION_OVERRIDE_VALUE, "12.5");
        EXPECT_EQ(page.GetCellText(0, 1), "12.5");
        SaveShot(&sheet, "population_defaults_polygenes");
    }));
    EXPECT_EQ(ReadBytes(path), old + "polygenedefault size 12.5\r\n");
    // This run never touched e. Its share still goes from 0.5 to 0.25, because OK applies the
    // whole store, including overrides that came from the file.
    EXPECT_EQ(Section().GetAlleleShare(Symbol("e")), 0.25);
    EXPECT_EQ(Section().GetGene(Section().FindGene("size"))->GetEffectiveDefault(), 12.5);
}

TEST_F(PopulationDefaultsSheetTest, WithoutPolygenesTheirPageHasNoRowAndNoChoice)
{
    // SetUp has already parsed the usual text, so its sections, with their polygene, are cleared
    // first.
    config.Reset();
    ASSERT_EQ(ParsePopulationConfig(config, "[genes Cavy]\ngene E E, e\n"), "");
    Run(
        [&](CPopulationDefaultsSheet& sheet) {
            sheet.SetActivePage(&sheet.m_polygenes);
            CPolygeneDefaultsPage& page = sheet.m_polygenes;
            EXPECT_EQ(page.m_list.GetRowCount(), 0);
            // With no rows there is no current row, and the label of the default choice loses the
            // value in brackets.
            EXPECT_EQ(page.m_nCurrentRow, -1);
            EXPECT_FALSE(Enabled(page, IDC_POPULATION_USE_DEFAULT));
            EXPECT_FALSE(Enabled(page, IDC_POPULATION_USE_OVERRIDE));
            EXPECT_FALSE(Enabled(page, IDC_POPULATION_OVERRIDE_VALUE));
            EXPECT_EQ(ControlText(&page, IDC_POPULATION_USE_DEFAULT), "Use default");
        },
        IDCANCEL);
}

} // namespace
