// The genetics analysis dialogs over a database with animals and a mating: the configuration found for
// the record (a mating's through its father), the gene list typed or chosen, the traits of the
// covariance analyses, the gene probability choices, and the runs started from the record lists.

#include "records/genetics/gui/CovarianceAnalysisDlg.h"
#include "records/genetics/gui/GeneFrequencyAnalysisDlg.h"
#include "records/genetics/gui/GeneProbabilityAnalysisDlg.h"
#include "records/genetics/gui/GeneticsAnalysisRunner.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/matings/MatingIndexes.h"
#include "records/matings/MatingFields.h"
#include "resources/animal_relatives.h"
#include "resources/genetics_analyses.h"
#include "resources/asks.h"
#include "resources/text_dialogs.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"
#include "ui/asks/ReportTextWindow.h"
#include "ui/listdialogs/MultiSelectListDlg.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Polygenes stand between the discrete genes; only Abyssinians have rules.
constexpr const char* kMixedGenes = "[genes Cavy]\n"
                                    "usefor Breed=Abyssinian\n"
                                    "gene E E, e\n"
                                    "polygene size places=0 default=12\n"
                                    "gene B B, b\n"
                                    "polygene weight places=0 default=900\n"
                                    "describe gene B Brown\n";
// Has no polygene, so a covariance trait can only be given as an expression; "usefor all" gives
// every animal rules whatever its breed.
constexpr const char* kDiscreteOnly = "[genes Cavy]\nusefor all\ngene E E, e\n";
// The opposite case: the configuration has a gene to load but no discrete one, so there is nothing
// to offer for selection.
constexpr const char* kPolygenesOnly = "[genes Cavy]\nusefor all\npolygene size places=0 default=12\n";

// Does its work in the constructor so that the fixture can hold it as a member and have the term
// substitution, the record indexes and the record types installed before the document member is
// built.
struct CAnalysisTypesReady
{
    CAnalysisTypesReady()
    {
        InstallTermSubstitution();
        InstallRecordIndexes();
        RegisterRecordTypes();
    }
};

class GeneticsAnalysisDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The indexes are made before any record is added, because IndexOf later looks them up by
        // name and throws if one is absent.
        CreateAnimalDefaultIndexes(Animals());
        CreateMatingIndexes(Matings());
        // The folder has to be set before Load, which writes the configuration there and then asks
        // the engine to read it.
        SetGeneticsFolder(m_genetics.Path());
        Load(kMixedGenes);
        // The two animals are chosen to differ in rules: the sire's breed matches the "usefor"
        // line of kMixedGenes, the dam's does not. Tests that need a record without rules use the
        // dam.
        sire = AddAnimal("Sire", 1, "Abyssinian", "EE Bb size=10");
        dam = AddAnimal("Dam", 0, "Rex", "ee bb size=14");
    }
    void TearDown() override
    {
        // The loaded configuration and its folder are held outside the fixture, so without this
        // they would carry over into the next test after the scratch folder has gone.
        UnloadGeneticsConfiguration();
        SetGeneticsFolder(CString());
    }
    // Overwrites the same "Genetics.Txt" each time, so a test may call it again to replace the
    // configuration from SetUp. A failed assertion here leaves only this function; the calling
    // test goes on.
    void Load(const char* configuration)
    {
        m_genetics.Write("Genetics.Txt", configuration);
        CString error;
        ASSERT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
    }
    CRegister& Animals() { return *m_doc.GetRegister(kAnimalRecords); }
    CRegister& Matings() { return *m_doc.GetRegister(kMatingRecords); }
    // Picks the index by the register's type: "d-uniq" for animals, otherwise the mating index by
    // father. It throws when the index is missing, since a reference cannot stand for nothing.
    static CRecordIndex& IndexOf(CRegister& reg)
    {
        CRecordIndex* index =
            FindRecordIndex(reg, reg.GetTypeIndex() == kAnimalRecords ? "d-uniq" : "s-m-all-byfather");
        if (!index) throw std::runtime_error("no record index");
        return *index;
    }
    // Creates, fills and commits one record inside its own transaction and returns its record
    // number, which the dialogs take as the starting record. The sex is 1 for a male and 0 for a
    // female.
    int AddAnimal(const char* name, int sex, const char* breed, const char* genotype)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        record->SetFieldFlag(animal_fields::kSex, sex);
        record->SetFieldText(animal_fields::kBreed, breed);
        record->SetFieldText(animal_fields::kGenotype, genotype);
        // Read before the commit, so the record pointer is not used once the register has taken
        // the record over.
        const int r = record->m_nRecordNumber;
        Animals().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    // Follows the same sequence as AddAnimal. The parents are record numbers and their sexes are
    // not checked here, which lets a test enter a female as the father.
    int AddMating(int father, int mother)
    {
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Matings().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldLink(mating_fields::kFather, father);
        record->SetFieldLink(mating_fields::kMother, mother);
        const int r = record->m_nRecordNumber;
        Matings().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }
    // Runs the dialog with the action once it shows; the dialog's result.
    static INT_PTR Run(CDialog& dialog, const std::function<void(CDialog&)>& act)
    {
        // The watch must be set before DoModal, which does not return until the dialog closes.
        // Pending events are handled first so that the action sees a settled dialog. The action
        // has to close the dialog itself, or the test would hang.
        auto watch = WhenDialogShows([&](CDialog* shown) {
            QCoreApplication::processEvents();
            act(*shown);
        });
        return dialog.DoModal();
    }
    // The id must belong to a control the dialog has; the result of GetDlgItem is used without a
    // null check.
    static BOOL Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    // Members are constructed in the order they are declared, so this has to stay above m_doc for
    // the record types to be registered when the document is built.
    CAnalysisTypesReady m_ready;
    CScratchFolder m_genetics;
    CProgramDatabaseDocument m_doc;
    CMessageRecorder m_messages;
    // Record numbers, filled in by SetUp; -1 stands for no record until then.
    int sire = -1, dam = -1;
};

TEST_F(GeneticsAnalysisDlgTest, ARecordWithoutRulesEndsTheDialogAtOnceWithItsWarning)
{
    // No watch is set, because DoModal is expected to return by itself: the dam is a Rex and the
    // only rules are for Abyssinians.
    CGeneFrequencyAnalysisDlg dialog(nullptr, &IndexOf(Animals()), dam, CRecordIterator::kAutomatic);
    EXPECT_EQ(dialog.DoModal(), CGeneticsAnalysisDlg::kNoGeneRules);
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Cannot determine gene rules for 'Dam'. "});
}

TEST_F(GeneticsAnalysisDlgTest, TypedGenesAreReadAtBlanksAndCommasAndUnknownNamesKeepTheDialogOpen)
{
    CGeneFrequencyAnalysisDlg dialog(nullptr, &IndexOf(Animals()), sire, CRecordIterator::kAutomatic);
    std::vector<BOOL> enabled;
    const INT_PTR result = Run(dialog, [&](CDialog& shown) {
        // Taken before any click: the category choice is active and the gene entry is not. The two
        // states added after the click on the specific genes option show the category off and the
        // Select button on.
        enabled = {Enabled(shown, IDC_GF_CATEGORY), Enabled(shown, IDC_GF_SPECIFIC_GENES),
                   Enabled(shown, IDC_GA_SEX_FEMALE)};
        ClickButton(&shown, IDC_GF_SPECIFIC);
        enabled.push_back(Enabled(shown, IDC_GF_CATEGORY));
        enabled.push_back(Enabled(shown, IDC_GF_SELECT));
        // Both names are refused for different reasons: "size" exists but is a polygene, and "b"
        // is only an allele, the gene being "B", so the case of the letter matters.
        shown.SetDlgItemText(IDC_GF_SPECIFIC_GENES, "b, size");
        ClickButton(&shown, IDOK);
        // An entry of blanks counts as empty and gets the message about the permitted length, not
        // the one about unknown genes.
        shown.SetDlgItemText(IDC_GF_SPECIFIC_GENES, "  ");
        ClickButton(&shown, IDOK);
        // The comma and the double blank each separate once, giving E, B, E with the repeated gene
        // kept.
        shown.SetDlgItemText(IDC_GF_SPECIFIC_GENES, "E,B  E");
        ClickButton(&shown, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(enabled, (std::vector<BOOL>{TRUE, FALSE, TRUE, FALSE, TRUE}));
    EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"Unknown discrete gene(s): b, size. ",
                                                            "Please enter between 1 and 32767 characters."}));
    // Genes are numbered from 1 in configuration order with the polygenes counted: E is 1, size 2,
    // B 3 and weight 4. So "E,B  E" becomes 1, 3, 1; counting only discrete genes would give 2 for
    // B.
    EXPECT_EQ(dialog.m_genes, (std::vector<UINT>{1, 3, 1}));
    EXPECT_STREQ(dialog.m_pConfig->GetName(), "Cavy");
}

TEST_F(GeneticsAnalysisDlgTest, SelectOffersTheDiscreteGenesAndPutsTheChosenNamesInTheEntry)
{
    CGeneFrequencyAnalysisDlg dialog(nullptr, &IndexOf(Animals()), sire, CRecordIterator::kAutomatic);
    CStringArray offered, preselected;
    CString entry;
    Run(dialog, [&](CDialog& shown) {
        ClickButton(&shown, IDC_GF_SPECIFIC);
        // One known and one unknown name: Q is reported, yet the list still opens with B already
        // selected.
        shown.SetDlgItemText(IDC_GF_SPECIFIC_GENES, "B Q");
        // Set before the click on Select, which blocks while the list is open. The items are
        // copied out because the list dialog does not outlive the click.
        auto chooser = WhenDialogShows([&](CDialog* list) {
            auto& select = dynamic_cast<CMultiSelectListDlg&>(*list);
            offered.Copy(select.m_items);
            preselected.Copy(select.m_selectedTexts);
            // An index of -1 selects every item of a multiple-selection list box.
            select.m_list.SetSel(-1, TRUE);
            ClickButton(list, IDOK);
        });
        ClickButton(&shown, IDC_GF_SELECT);
        // Read before Cancel, while the entry still exists.
        entry = ControlText(&shown, IDC_GF_SPECIFIC_GENES);
        ClickButton(&shown, IDCANCEL);
    });
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Unknown discrete gene(s): Q. "});
    ASSERT_EQ(offered.GetSize(), 2);
    EXPECT_STREQ(offered[0], "E");
    // The text after the dash comes from the "describe gene B" line; E has no such line and
    // appears bare.
    EXPECT_STREQ(offered[1], "B - Brown");
    ASSERT_EQ(preselected.GetSize(), 1);
    EXPECT_STREQ(preselected[0], "B - Brown");
    EXPECT_STREQ(entry, "B E") << "in the order the sorted list shows them";

    m_messages.Clear();
    Load(kPolygenesOnly);
    CGeneFrequencyAnalysisDlg polygenic(nullptr, &IndexOf(Animals()), sire, CRecordIterator::kAutomatic);
    Run(polygenic, [&](CDialog& shown) {
        ClickButton(&shown, IDC_GF_SPECIFIC);
        // With no discrete gene to list, the click gives a message in place of the chooser, so
        // nothing has to close a second dialog.
        ClickButton(&shown, IDC_GF_SELECT);
        ClickButton(&shown, IDCANCEL);
    });
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"There are no discrete genes available. "});
}

TEST_F(GeneticsAnalysisDlgTest, WithoutPolygenesATraitIsAnExpressionThatMustBeGivenAndRead)
{
    Load(kDiscreteOnly);
    CCovarianceTraitsDlg traits(nullptr, &IndexOf(Animals()), sire, CRecordIterator::kAllListed);
    std::vector<BOOL> state;
    const INT_PTR result = Run(traits, [&](CDialog& shown) {
        // The first two states say that both traits start on the expression option; the next three
        // that the polygene options are disabled and the first expression can be typed.
        for (int radio : {IDC_CV_EXPRESSION_RADIO_1, IDC_CV_EXPRESSION_RADIO_2})
            state.push_back(shown.IsDlgButtonChecked(radio) != 0);
        for (int id : {IDC_CV_POLYGENIC_RADIO_1, IDC_CV_POLYGENIC_RADIO_2, IDC_CV_EXPRESSION_1})
            state.push_back(Enabled(shown, id));
        // Three attempts at OK: with nothing typed, with a first expression that breaks off after
        // "and", and with both readable. The first two each leave one message and keep the dialog
        // open.
        ClickButton(&shown, IDOK);
        shown.SetDlgItemText(IDC_CV_EXPRESSION_1, "E- and");
        shown.SetDlgItemText(IDC_CV_EXPRESSION_2, "ee");
        ClickButton(&shown, IDOK);
        shown.SetDlgItemText(IDC_CV_EXPRESSION_1, "E-");
        ClickButton(&shown, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(state, (std::vector<BOOL>{TRUE, TRUE, FALSE, FALSE, TRUE}));
    ASSERT_EQ(m_messages.Texts().size(), 2u);
    EXPECT_EQ(m_messages.Texts()[0], "Please enter between 1 and 32767 characters.");
    // Finding the text at position 0 tests for a prefix, leaving the parser's own explanation
    // after the dash open.
    EXPECT_EQ(m_messages.Texts()[1].rfind("Invalid genetic expression 'E- and' - ", 0), 0u)
        << m_messages.Texts()[1];
    EXPECT_TRUE(traits.m_trait1.m_strPolygene.IsEmpty());
    EXPECT_NE(traits.m_trait1.m_pExpression, nullptr);
    EXPECT_NE(traits.m_trait2.m_pExpression, nullptr);
}

TEST_F(GeneticsAnalysisDlgTest, AStoredPolygeneThatIsGoneGivesTheFirstAndTheExpressionIsLeftUnread)
{
    CCovarianceRelativesDlg relatives(nullptr, &IndexOf(Animals()), sire, CRecordIterator::kAutomatic);
    // No polygene of this name is in the configuration, so the dialog falls back to "size", the
    // first one, and stores that on OK.
    relatives.m_trait.m_strPolygene = "height";
    // Would fail to parse if it were read. Since the trait is a polygene, OK must neither report
    // it nor build an expression from it.
    relatives.m_trait.m_strExpression = "not parsed (";
    relatives.m_nRelation = 3;
    CString polygene;
    const INT_PTR result = Run(relatives, [&](CDialog& shown) {
        polygene = ControlText(&shown, IDC_CV_POLYGENE);
        ClickButton(&shown, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(polygene, "size");
    EXPECT_STREQ(relatives.m_trait.m_strPolygene, "size");
    EXPECT_EQ(relatives.m_trait.m_pExpression, nullptr);
    EXPECT_EQ(relatives.m_nRelation, 3);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(GeneticsAnalysisDlgTest, GeneProbabilityKeepsOneSubjectAndRefusesGenerationsOutOfRange)
{
    CGeneProbabilityAnalysisDlg dialog(nullptr, &IndexOf(Animals()), sire, CRecordIterator::kAutomatic);
    // A stored allele makes the dialog start on the allele option, with the polygene choice
    // disabled.
    dialog.m_strAllele = "b";
    std::vector<BOOL> enabled;
    const INT_PTR result = Run(dialog, [&](CDialog& shown) {
        EXPECT_EQ(shown.GetDlgItem(IDC_GA_ASSUMED), nullptr) << "the dialog has no assumed genes option";
        enabled = {Enabled(shown, IDC_GP_ALLELE), Enabled(shown, IDC_GP_POLYGENE)};
        // The values just outside the accepted range of 1 to 16. Each is refused with one message,
        // and the dialog stays open for the next.
        for (const char* generations : {"17", "0"}) {
            shown.SetDlgItemText(IDC_GP_GENERATIONS, generations);
            ClickButton(&shown, IDOK);
        }
        shown.SetDlgItemText(IDC_GP_GENERATIONS, "16");
        ClickButton(&shown, IDC_GP_POLYGENE_RADIO);
        enabled.push_back(Enabled(shown, IDC_GP_ALLELE));
        enabled.push_back(Enabled(shown, IDC_GP_POLYGENE));
        ClickButton(&shown, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(enabled, (std::vector<BOOL>{TRUE, FALSE, FALSE, TRUE}));
    EXPECT_EQ(m_messages.Texts().size(), 2u) << "both counts refused";
    EXPECT_EQ(dialog.m_nGenerations, 16);
    EXPECT_STREQ(dialog.m_strPolygene, "size");
    // Switching to the polygene clears the allele set before the dialog opened, so only one of the
    // two subjects is ever filled after OK.
    EXPECT_TRUE(dialog.m_strAllele.IsEmpty());
}

TEST_F(GeneticsAnalysisDlgTest, AMatingTakesItsFathersRulesWithTheSexGroupDisabled)
{
    const int mating = AddMating(sire, dam);
    // The same parents swapped: the dam stands as father, and as she has no rules the mating has
    // none either, although the sire is its mother.
    const int backwards = AddMating(dam, sire);
    // Starts as TRUE so that the later check can only pass if the dialog was really seen.
    BOOL sexEnabled = TRUE;
    CString report;
    // One run shows two windows in turn, the dialog and then the report, so the watch stays on and
    // tells them apart by type. Anything that is not the analysis dialog is taken for the report
    // window.
    auto watch = WhileDialogsShow([&](CDialog* shown) {
        QCoreApplication::processEvents();
        if (auto* dialog = dynamic_cast<CGeneProbabilityAnalysisDlg*>(shown)) {
            sexEnabled = Enabled(*dialog, IDC_GA_SEX_BOTH);
            ClickButton(dialog, IDOK);
        } else {
            report = ControlText(shown, IDC_TD_TEXT);
            shown->EndDialog(IDOK);
        }
        return true;
    });
    OpenGeneProbabilityAnalysis(m_doc, IndexOf(Matings()), mating, nullptr);
    EXPECT_FALSE(sexEnabled);
    EXPECT_NE(report.Find("Allele 'E' present"), -1) << report.GetString();
    EXPECT_TRUE(m_messages.Texts().empty());

    // Emptied so that the final check proves the second run showed no report, and does not see the
    // text of the first.
    report.Empty();
    OpenGeneProbabilityAnalysis(m_doc, IndexOf(Matings()), backwards, nullptr);
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Cannot determine gene rules for '" +
                                       std::string(Matings().GetRecordName(backwards)) + "'. "});
    EXPECT_TRUE(report.IsEmpty());
    *watch = true;
}

TEST_F(GeneticsAnalysisDlgTest, TheRunnerAnalysesTheChosenAnimalsAndAnswersFalseWhenCancelled)
{
    CString report;
    auto accept = WhenDialogShows([](CDialog* shown) {
        QCoreApplication::processEvents();
        ClickButton(shown, IDOK);
    });
    // Both sows are Abyssinians, so besides the sire there are animals with rules and differing
    // genotypes for the listed run to count.
    AddAnimal("Sow one", 0, "Abyssinian", "Ee bb");
    AddAnimal("Sow two", 0, "Abyssinian", "ee Bb");
    EXPECT_TRUE(RunGeneticsAnalysis(ID_ANIMAL_GENE_FREQUENCY, IndexOf(Animals()), sire,
                                    CRecordIterator::kAllListed, report, nullptr));
    EXPECT_NE(report.Find("E"), -1) << report.GetString();
    // The report as the animal list shows it, its columns in the fixed-width font.
    CString shown;
    auto look = WhenDialogShows([&](CDialog* window) {
        QCoreApplication::processEvents();
        shown = ControlText(window, IDC_TD_TEXT);
        SaveShot(window, "gene-frequency-report");
        window->EndDialog(IDOK);
    });
    ShowReportText(nullptr, "Gene Frequency Analysis", report, nullptr);
    EXPECT_NE(shown.Find("\r\n"), -1) << "lines end in CR LF";

    auto cancel = WhenDialogShows([](CDialog* shown) { ClickButton(shown, IDCANCEL); });
    EXPECT_FALSE(RunGeneticsAnalysis(ID_ANIMAL_COVARIANCE_TRAITS, IndexOf(Animals()), sire,
                                     CRecordIterator::kAllListed, report, nullptr));
    // Needs no watch to close a dialog: the missing rules end it at once, and the runner answers
    // FALSE just as it does for Cancel.
    EXPECT_FALSE(RunGeneticsAnalysis(ID_ANIMAL_GENE_FREQUENCY, IndexOf(Animals()), dam,
                                     CRecordIterator::kAutomatic, report, nullptr))
        << "no rules for her";
}

} // namespace
