// The Genetics Configuration dialog: the phenotype of each test genotype as it is typed, the rule sets
// kept across a reload, the prediction report, and the standard configurations offered, listed and
// installed in place of the configuration in use.

#include "records/genetics/gui/GeneticsConfigDlg.h"
#include "records/genetics/gui/SelectGenotypeDlg.h"
#include "records/genetics/gui/StdGeneticsConfigDlg.h"

#include "records/genetics/engine/GeneticsConfigText.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "persist/ByteBlock.h"
#include "persist/CmdUIRecorder.h"
#include "persist/FileStatus.h"
#include "persist/PreferenceValues.h"
#include "persist/SealedFile.h"
#include "persist/UiServices.h"
#include "platform/base/File.h"
#include "resources/asks.h"
#include "resources/genetics_config.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"
#include "ui/controls/gui/EditTextDlg.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// Two rule sets over one genes section: "Self" hands the reds to "Reds" and assumes BB itself.
constexpr const char* kTwoRuleSets = "[genes G]\n"
                                     "desc Standard cavy colours\n"
                                     "version 2.1\n"
                                     "gene E E, e\n"
                                     "gene B B, b\n"
                                     "[rules Self]\n"
                                     "baseon G\n"
                                     "BB assumed\n"
                                     "ee goto Reds\n"
                                     "E- say Black\n"
                                     "[rules Reds]\n"
                                     "baseon G\n"
                                     "always say Red\n";

void WriteFile(const CString& path, const std::string& text)
{
    std::ofstream(path.ToUtf8(), std::ios::binary) << text;
}

std::string ReadFile(const CString& path)
{
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteSealed(const CString& path, const std::string& text)
{
    CByteBlock sealed;
    SealData(reinterpret_cast<const BYTE*>(text.data()), DWORD(text.size()), kStandardGeneticsKey, sealed);
    std::ofstream(path.ToUtf8(), std::ios::binary)
        .write(reinterpret_cast<const char*>(sealed.GetData()), std::streamsize(sealed.GetSize()));
}

// Closes every window that shows with OK and keeps their captions in order; the watch ends with the
// object.
struct CCloseEachWithOk
{
    explicit CCloseEachWithOk(std::vector<CString>& captions)
    {
        m_stop = WhileDialogsShow([&captions](CDialog* dialog) {
            CString caption;
            dialog->GetWindowText(caption);
            captions.push_back(caption);
            // Clicked from the event loop: a window the click opens is then watched too.
            QTimer::singleShot(0, [dialog] { ClickButton(dialog, IDOK); });
            return true;
        });
    }
    ~CCloseEachWithOk() { *m_stop = true; }
    std::shared_ptr<bool> m_stop;
};

BOOL Enabled(CWnd& dialog, UINT id)
{
    CCmdUIRecorder state;
    state.m_nID = id;
    dialog.OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
    return state.m_bEnabled;
}

class GeneticsConfigDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUiServices(&services);
        SetGeneticsFolder(genetics.Path());
        SetStandardGeneticsFolder(standard.Path());
        InstallTermSubstitution();
    }
    void TearDown() override
    {
        UnloadGeneticsConfiguration();
        SetStandardGeneticsFolder("");
        SetGeneticsFolder("");
        SetLoadedTextSubstituter(nullptr);
        SetUiServices(nullptr);
    }

    CString GeneticsFile(const char* name) const { return genetics.Path(name); }

    // Opens the dialog over the configuration in "Genetics.Txt"; `act` works on it while it shows.
    INT_PTR Run(const std::function<void(CGeneticsConfigDlg&)>& act)
    {
        bool acted = false;
        WhenDialogShows([&](CDialog* dialog) {
            acted = true;
            act(*static_cast<CGeneticsConfigDlg*>(dialog));
            ClickButton(dialog, IDOK);
        });
        CGeneticsConfigDlg dialog(nullptr, nullptr);
        const INT_PTR result = dialog.DoModal();
        EXPECT_TRUE(acted);
        return result;
    }

    CDialogUiServices services;
    CScratchFolder genetics, standard;
    CMessageRecorder messages{IDNO};
};

TEST_F(GeneticsConfigDlgTest, EachSideShowsThePhenotypeOfWhatIsTyped)
{
    WriteFile(GeneticsFile("Genetics.Txt"), kTwoRuleSets);
    const BOOL wasDisplayed = DisplayAssumedGenotypes;
    DisplayAssumedGenotypes = TRUE;
    const CString computed = SubstitutedTerms("Computed ~phenotype~:\r\n");
    Run([&](CGeneticsConfigDlg& dlg) {
        // The list sorts its names and starts on the first.
        ASSERT_EQ(dlg.m_ruleSets.GetCount(), 2);
        EXPECT_EQ(dlg.m_ruleSets.GetSelText(), "Reds");
        dlg.m_ruleSets.SelectString(-1, "Self");
        dlg.RecomputeBoth();

        // Both empty: valid, nothing described, and the prediction may run.
        EXPECT_EQ(ControlText(&dlg, IDC_GC_FEMALE_OUTPUT),
                  computed + "unknown" + SubstitutedTerms("\r\n\r\nAssumed ~genotype~:\r\nBB"));
        EXPECT_TRUE(Enabled(dlg, IDC_GC_PREDICT));

        const struct
        {
            const char* typed;
            const char* phenotype;
        } cases[] = {{"Ee", "Black"}, {"  ee ", "Red (Reds)"}};
        for (const auto& c : cases) {
            dlg.SetDlgItemText(IDC_GC_MALE_GENOTYPE, c.typed);
            EXPECT_EQ(dlg.m_strPhenotype[1], c.phenotype) << c.typed;
            CString trimmed = c.typed;
            trimmed.Trim();
            EXPECT_EQ(dlg.m_strGenotype[1], trimmed) << c.typed;
            EXPECT_EQ(dlg.m_bValid[1], 1) << c.typed;
        }
        SaveShot(&dlg, "genetics_config_dialog");
        // The prediction uses the genotype completed with the assumed alleles.
        EXPECT_NE(dlg.m_genotype[1].ToText(*dlg.GetSelectedRuleSet()).Find("BB"), -1);

        dlg.SetDlgItemText(IDC_GC_FEMALE_GENOTYPE, "Qq");
        EXPECT_EQ(dlg.m_bValid[0], 0);
        const CString error = ControlText(&dlg, IDC_GC_FEMALE_OUTPUT);
        EXPECT_EQ(error.Left(10), "** Error: ");
        EXPECT_EQ(error.Right(3), " **");
        EXPECT_FALSE(Enabled(dlg, IDC_GC_PREDICT));
    });
    DisplayAssumedGenotypes = wasDisplayed;
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(GeneticsConfigDlgTest, ThePredictionReportsBothParentsAndTheOffspring)
{
    WriteFile(GeneticsFile("Genetics.Txt"), kTwoRuleSets);
    Run([&](CGeneticsConfigDlg& dlg) {
        dlg.m_ruleSets.SelectString(-1, "Self");
        dlg.RecomputeBoth();
        dlg.SetDlgItemText(IDC_GC_FEMALE_GENOTYPE, "ee");
        dlg.SetDlgItemText(IDC_GC_MALE_GENOTYPE, "EE");
        ClickButton(&dlg, IDC_GC_PREDICT);
        const CString report = dlg.m_strText;
        const CString head = "Maternal genotype specified: ee\r\n"
                             "Maternal phenotype:          Red (Reds)\r\n"
                             "Paternal genotype specified: EE\r\n"
                             "Paternal phenotype:          Black\r\n"
                             "Rules section: Self\r\n\r\n1 potential ";
        EXPECT_EQ(report.Left(head.GetLength()), head);
        EXPECT_NE(report.Find(SubstitutedTerms("potential ~phenotypes~:\r\n 100.00% Black\r\n")), -1)
            << report.GetString();
        EXPECT_EQ(report.Find("Error"), -1);

        // Reload empties the report and keeps the rule set while one of its name remains.
        WriteFile(GeneticsFile("Genetics.Txt"), std::string(kTwoRuleSets) + "[rules Zed]\nbaseon G\n");
        ClickButton(&dlg, IDC_GC_RELOAD);
        EXPECT_EQ(dlg.m_strText, "");
        EXPECT_EQ(dlg.m_ruleSets.GetCount(), 3);
        EXPECT_EQ(dlg.m_ruleSets.GetSelText(), "Self");
        WriteFile(GeneticsFile("Genetics.Txt"),
                  "[genes G]\ngene E E, e\n[rules Other]\nbaseon G\n[rules Alpha]\nbaseon G\n");
        ClickButton(&dlg, IDC_GC_RELOAD);
        EXPECT_EQ(dlg.m_ruleSets.GetSelText(), "Alpha");
    });
}

TEST_F(GeneticsConfigDlgTest, GenesWithoutRuleSetsComputeNothing)
{
    WriteFile(GeneticsFile("Genetics.Txt"), "[genes G]\ngene E E, e\n");
    Run([&](CGeneticsConfigDlg& dlg) {
        EXPECT_EQ(dlg.m_ruleSets.GetCount(), 0);
        dlg.SetDlgItemText(IDC_GC_FEMALE_GENOTYPE, "Ee");
        EXPECT_EQ(ControlText(&dlg, IDC_GC_FEMALE_OUTPUT), "");
        EXPECT_FALSE(Enabled(dlg, IDC_GC_PREDICT));
        EXPECT_TRUE(Enabled(dlg, IDC_GC_POPULATION_DEFAULTS));
        EXPECT_TRUE(Enabled(dlg, IDC_GC_EDIT_CONFIG));
        // The Select Genotype window is built from a rule set.
        EXPECT_FALSE(Enabled(dlg, IDC_GC_SELECT_FEMALE));
        EXPECT_FALSE(Enabled(dlg, IDC_GC_SELECT_MALE));
    });
}

// Select: the window starts from the side's typed genotype read for that sex, after the prompt about
// the configuration; OK puts the choice into the edit, which recomputes the side. A typed genotype
// that does not read is reported and opens nothing.
TEST_F(GeneticsConfigDlgTest, SelectStartsFromTheTypedGenotypeAndPutsTheChoiceBack)
{
    WriteFile(GeneticsFile("Genetics.Txt"),
              "[genes G]\ngene E E, e\n"
              "selectgenotype genes label=Extension: choices=\"Black*:EE|Red:ee\"\n"
              "[rules R]\nbaseon G\nusefor all\nE- say Black\nee say Red\n");
    Run([&](CGeneticsConfigDlg& dlg) {
        EXPECT_TRUE(Enabled(dlg, IDC_GC_SELECT_FEMALE));
        dlg.SetDlgItemText(IDC_GC_MALE_GENOTYPE, " EE ");
        CString started, caption;
        int sex = -1;
        WhenDialogShows([&](CDialog* dialog) {
            auto* select = dynamic_cast<CSelectGenotypeDlg*>(dialog);
            if (!select) return;
            started = select->m_working.ToText(*select->m_model.m_pGenes);
            sex = select->m_model.m_nSex;
            select->GetWindowText(caption);
            select->m_layout.SetChoice(select->m_model.m_fieldIndexes[0], "Red");
            select->OnFieldChanged(select->m_model.m_fieldIndexes[0]);
            ClickButton(select, IDOK);
        });
        ClickButton(&dlg, IDC_GC_SELECT_MALE);
        EXPECT_EQ(started, "EE");
        EXPECT_EQ(sex, 1);
        EXPECT_EQ(caption, SubstitutedTerms("Select ~Genotype~"));
        EXPECT_EQ(ControlText(&dlg, IDC_GC_MALE_GENOTYPE), "ee");
        EXPECT_EQ(dlg.m_strPhenotype[1], "Red");
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].prompt, "SelectGenotypeMsg");
        EXPECT_EQ(messages.Texts()[0].rfind("The contents of the window that is about to be displayed", 0),
                  0u);

        messages.Clear();
        bool shown = false;
        auto stop = WhenDialogShows([&](CDialog* dialog) {
            shown = true;
            ClickButton(dialog, IDCANCEL);
        });
        dlg.SetDlgItemText(IDC_GC_FEMALE_GENOTYPE, "Qq");
        ClickButton(&dlg, IDC_GC_SELECT_FEMALE);
        *stop = true;
        EXPECT_FALSE(shown);
        ASSERT_EQ(messages.Texts().size(), 1u);
        const CString prefix = SubstitutedTerms("Error in ~genotype~ 'Qq' - ");
        const CString shownError = messages.Texts()[0].c_str();
        EXPECT_EQ(shownError.Left(prefix.GetLength()), prefix);
        EXPECT_EQ(ControlText(&dlg, IDC_GC_FEMALE_GENOTYPE), "Qq");
    });
}

// The notes window: the built-in paragraphs of an editable configuration, then the configuration's own
// notes, under the caption that is also the printed title.
TEST_F(GeneticsConfigDlgTest, TheNotesFollowTheParagraphsOfTheFileKind)
{
    WriteFile(GeneticsFile("Genetics.Txt"), "[genes G]\nnotes Colour genes only\ngene E E, e\n");
    CString caption, body;
    Run([&](CGeneticsConfigDlg& dlg) {
        WhenDialogShows([&](CDialog* notes) {
            notes->GetWindowText(caption);
            body = static_cast<CTextDisplayWnd*>(notes)->m_strText;
            ClickButton(notes, IDOK);
        });
        ClickButton(&dlg, IDC_GC_SHOW_NOTES);
    });
    EXPECT_EQ(caption, "Genetics Configuration Notes");
    EXPECT_NE(body.Find("'Genetics.Txt'"), -1) << body.GetString();
    EXPECT_EQ(body.Right(17), "Colour genes only");
    EXPECT_EQ(BuildGeneticsNotesText("", kStandardGeneticsFileKind).Find("'Genetics.Txt', which"), -1);
}

// A line longer than the reader's usual limit comes back whole: splitting it would change the
// configuration when the editor writes it back.
TEST_F(GeneticsConfigDlgTest, EditingKeepsLongLinesWhole)
{
    const std::string text = "[genes G]\r\n# " + std::string(3000, 'x') + "\r\ngene E E, e\r\n";
    WriteFile(GeneticsFile("Genetics.Txt"), text);
    int lines = 0;
    Run([&](CGeneticsConfigDlg& dlg) {
        WhenDialogShows([&](CDialog* editor) {
            CStringArray shown;
            static_cast<CEditTextDlg*>(editor)->GetLines(shown);
            lines = int(shown.GetSize());
            ClickButton(editor, IDOK);
        });
        ClickButton(&dlg, IDC_GC_EDIT_CONFIG);
    });
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(ReadFile(GeneticsFile("Genetics.Txt")), text);
}

// Without a configuration file the only standard configuration is installed without a list, and the
// dialog opens on it.
TEST_F(GeneticsConfigDlgTest, TheOnlyStandardConfigurationIsInstalledWhenNoneIsSetUp)
{
    WriteFile(standard.Path("Cavy colours.txt"), kTwoRuleSets);
    std::vector<CString> captions;
    CCloseEachWithOk closer(captions);
    CGeneticsConfigDlg dialog(nullptr, nullptr);
    EXPECT_NE(dialog.DoModal(), 0);
    EXPECT_EQ(ReadFile(GeneticsFile("Genetics.Txt")), kTwoRuleSets);
    EXPECT_NE(GetGeneticsConfiguration(), nullptr);
    // The notes window of the installed file, named up to its first dot, then the dialog itself.
    EXPECT_EQ(captions, (std::vector<CString>{"Genetics Configuration Notes - Cavy colours",
                                              "Genetics Configuration"}));
    EXPECT_EQ(
        messages.Texts(),
        std::vector<std::string>{"The genetics configuration is about to be set to standard cavy colours."});
}

// With several, the user picks one from the list; No to testing it leaves the dialog closed but the
// configuration in place.
TEST_F(GeneticsConfigDlgTest, NoToTestingAChosenConfigurationOpensNothing)
{
    WriteFile(standard.Path("Cavy colours.txt"), kTwoRuleSets);
    WriteFile(standard.Path("Other.txt"), "[genes Other]\ngene E E, e\n");
    std::vector<CString> captions;
    CCloseEachWithOk closer(captions);
    CGeneticsConfigDlg dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(ReadFile(GeneticsFile("Genetics.Txt")), kTwoRuleSets);
    EXPECT_EQ(captions, (std::vector<CString>{"Select Standard Genetics Configuration",
                                              "Genetics Configuration Notes - Cavy colours"}));
    ASSERT_EQ(messages.Texts(),
              std::vector<std::string>{"Do you want to test the new genetics configuration?"});
    EXPECT_TRUE(messages.Messages()[0].type & MB_DEFBUTTON2);
}

TEST_F(GeneticsConfigDlgTest, NothingToInstallStillOpensTheDialogAfterSayingSo)
{
    WriteFile(standard.Path("Broken.txt"), "[genes G]\ngene\n");
    std::vector<CString> captions;
    CCloseEachWithOk closer(captions);
    CGeneticsConfigDlg dialog(nullptr, nullptr);
    dialog.DoModal();
    EXPECT_NE(std::find(captions.begin(), captions.end(), CString("Genetics Configuration")), captions.end());
    const auto texts = messages.Texts();
    ASSERT_EQ(texts.size(), 1u) << "the automatic run keeps the broken file's error quiet";
    EXPECT_EQ(texts[0].rfind("The genetics configuration is not currently set up.", 0), 0u);
}

TEST_F(GeneticsConfigDlgTest, TheChooseButtonListsEveryConfigurationAndItsErrors)
{
    WriteFile(standard.Path("Self colours.txt"), kTwoRuleSets);
    WriteFile(standard.Path("Broken.txt"), "[genes G]\ngene\n");
    WriteSealed(standard.Path("Sealed.gen"), "[genes G]\ngene\n");
    CStdGeneticsConfigDlg dialog(nullptr, nullptr);
    dialog.m_bExplicitRequest = TRUE;
    WhenDialogShows([&](CDialog* shown) {
        auto& dlg = *static_cast<CStdGeneticsConfigDlg*>(shown);
        ASSERT_EQ(dlg.m_list.GetCount(), 1);
        EXPECT_EQ(dlg.m_list.GetSelText(), "Self colours");
        EXPECT_EQ(ControlText(&dlg, IDC_SGC_COMMENTS), "Standard cavy colours. ");
        EXPECT_EQ(ControlText(&dlg, IDC_SGC_VERSION), "2.1");
        ClickButton(&dlg, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(dialog.m_errors.GetSize(), 2);
    EXPECT_EQ(dialog.m_errors[0].Find("Error in standard genetic configuration 'Broken.txt', "), 0);
    EXPECT_EQ(dialog.m_errors[0].Find("Quilbo"), -1);
    EXPECT_EQ(dialog.m_errors[1].Right(36), " Please report this error to Quilbo.");
}

// Replacing an editable configuration warns of the lost changes with No the default; a stored-form
// configuration replaces "Genetics.Txt", which goes, so that the new one is used.
TEST_F(GeneticsConfigDlgTest, InstallingReplacesTheConfigurationInUseAfterAsking)
{
    WriteFile(GeneticsFile("Genetics.Txt"), "[genes Mine]\ngene E E, e\n");
    WriteSealed(standard.Path("Std.gen"), kTwoRuleSets);
    CStdGeneticsConfigDlg dialog(nullptr, nullptr);
    const auto stop = WhileDialogsShow([](CDialog* shown) {
        ClickButton(shown, IDOK);
        return true;
    });

    EXPECT_FALSE(InstallStandardConfiguration(dialog, "Std.gen", "notes"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("you will lose those"), std::string::npos);
    EXPECT_TRUE(messages.Messages()[0].type & MB_DEFBUTTON2);
    EXPECT_TRUE(FileExists(GeneticsFile("Genetics.Txt")));

    messages.Clear();
    messages.SetAnswer(IDYES);
    EXPECT_TRUE(InstallStandardConfiguration(dialog, "Std.gen", "notes"));
    EXPECT_FALSE(FileExists(GeneticsFile("Genetics.Txt")));
    EXPECT_TRUE(FileExists(GeneticsFile("Genetics.Gen")));
    ASSERT_NE(GetGeneticsConfiguration(), nullptr);
    EXPECT_EQ(GetGeneticsConfiguration()->GetDescription(), "Standard cavy colours");

    // Over the stored form the question has Yes for its default and no word of changes.
    messages.Clear();
    EXPECT_TRUE(InstallStandardConfiguration(dialog, "Std.gen", "notes"));
    ASSERT_FALSE(messages.Messages().empty());
    EXPECT_EQ(messages.Texts()[0].find("you will lose"), std::string::npos);
    EXPECT_FALSE(messages.Messages()[0].type & MB_DEFBUTTON2);
    *stop = true;
}

// A copy that fails leaves the configuration in use as it was, byte for byte, whichever file the new
// one would have become.
TEST_F(GeneticsConfigDlgTest, AFailedInstallationKeepsTheConfigurationInUse)
{
    const std::string mine = "[genes Mine]\ngene E E, e\n";
    WriteFile(GeneticsFile("Genetics.Txt"), mine);
    WriteFile(standard.Path("Std.txt"), kTwoRuleSets);
    WriteSealed(standard.Path("Std.gen"), kTwoRuleSets);
    CStdGeneticsConfigDlg dialog(nullptr, nullptr);
    messages.SetAnswer(IDYES);
    for (const char* name : {"Std.txt", "Std.gen"}) {
        SCOPED_TRACE(name);
        FailFileOperationForTests(CFileFault::write, 1);
        EXPECT_FALSE(InstallStandardConfiguration(dialog, name, "notes"));
        FailFileOperationForTests(CFileFault::write, 0);
        EXPECT_EQ(ReadFile(GeneticsFile("Genetics.Txt")), mine);
        EXPECT_FALSE(FileExists(GeneticsFile("Genetics.Gen")));
    }
}

namespace {

// A progress window that records what it was shown with and is cancelled at its first look.
class CCancelledScan : public CProgressDisplay
{
public:
    explicit CCancelledScan(CString& message, UINT& animation) : m_message(message), m_animation(animation) {}
    BOOL Show(CWnd*, UINT iconId, LPCTSTR, LPCTSTR message, UINT) override
    {
        m_animation = iconId;
        m_message = message;
        return TRUE;
    }
    void SetRange(LONGLONG, LONGLONG) override {}
    void SetMessage(LPCTSTR) override {}
    void SetTitle(LPCTSTR) override {}
    void PumpMessages() override {}
    BOOL IsCancelled() const override { return TRUE; }

private:
    CString& m_message;
    UINT& m_animation;
};

class CCancellingUiServices : public CDialogUiServices
{
public:
    std::unique_ptr<CProgressDisplay> CreateProgressDisplay() override
    {
        ++m_nWindows;
        return std::make_unique<CCancelledScan>(m_message, m_nAnimation);
    }
    int m_nWindows = 0;
    CString m_message;
    UINT m_nAnimation = 0;
};

} // namespace

// Two files scan under a wait cursor; from three on a progress window shows, and its Cancel ends the
// dialog with Cancel before anything is installed.
TEST_F(GeneticsConfigDlgTest, CancellingTheScanOfThreeFilesInstallsNothing)
{
    CCancellingUiServices cancelling;
    SetUiServices(&cancelling);
    WriteFile(standard.Path("A.txt"), kTwoRuleSets);
    WriteFile(standard.Path("B.txt"), kTwoRuleSets);
    {
        CStdGeneticsConfigDlg dialog(nullptr, nullptr);
        WhenDialogShows([](CDialog* shown) { ClickButton(shown, IDCANCEL); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(cancelling.m_nWindows, 0);
    }
    WriteFile(standard.Path("C.txt"), kTwoRuleSets);
    CStdGeneticsConfigDlg dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(cancelling.m_nWindows, 1);
    EXPECT_EQ(cancelling.m_message, "Scanning standard genetic configurations...");
    EXPECT_EQ(cancelling.m_nAnimation, 103u);
    EXPECT_TRUE(dialog.m_fileNames.IsEmpty());
    EXPECT_FALSE(FileExists(GeneticsFile("Genetics.Txt")));
    SetUiServices(&services);
}

} // namespace
