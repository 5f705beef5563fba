/*
 * Runs the form wizard as a real modal dialog and checks what it offers, what its sample shows and
 * which layout, style and printer paper it hands back. A layout type made here supplies the
 * layouts, a schema the styles, and a database document the printer papers. DoModal returns only
 * when the dialog closes, so each callback that presses the buttons is registered first and the
 * choice is read from the dialog object afterwards. Makers, configurers and factories are global,
 * so tests that replace one put the earlier one back. The last test goes through the runner, which
 * fills a new form from the wizard's result.
 */
#include "forms/designer/gui/DocFormWizardDlg.h"
#include "forms/designer/gui/DocFormWnd.h"
#include "forms/designer/gui/FormWizardRunner.h"

#include "forms/model/DocForm.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/TreeCtrl.h"
#include "resources/form_wizards.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Up to two layouts on different papers: "Plain" on "Default-Labels", "Fancy" on
// "Default-Portrait". A paper name in a result therefore tells which layout it came from.
class CWizardCardType : public CDocFormType
{
    // Gives the class the runtime class by which AddFormStyle ties a style to this layout type.
    DECLARE_DYNAMIC(CWizardCardType)
public:
    explicit CWizardCardType(int entries)
    {
        for (LPCTSTR name : {"Plain", "Fancy"}) {
            // Counts down as it tests: with 1 entry, "Plain" passes at 1, "Fancy" meets 0 and the
            // loop ends.
            if (entries-- <= 0) break;
            CDocForm form;
            // The CString makes this a comparison of text; two bare pointers would be compared by
            // address.
            form.m_settings.m_printerPaperName =
                name == CString("Plain") ? "Default-Labels" : "Default-Portrait";
            // The paper is part of the form's text, so the wizard learns a layout's paper by
            // reading its entry back.
            AddNamedEntry(name, form.ToText(), 21, TRUE, 0);
        }
        m_strName = "Cards";
        // Lies outside the style ids 0 and 1 that the tests offer, so a result shows whether the
        // type's default or an offered style was taken.
        m_defaultChoice.m_nStyleId = 7;
    }
};
IMPLEMENT_DYNAMIC(CWizardCardType, CDocFormType)

// One run of the Configure Form dialog, what it showed and what it chose.
struct CWizardRun
{
    // Call it once for each object: the styles are added to the member schema and would pile up on
    // a second call. The schema is completed before the register is attached to it.
    void Open(int entries, int styles, BOOL isForm, UINT dialogId = IDD_DOC_FORM_WIZARD)
    {
        for (int id = 0; id < styles; ++id)
            schema.AddFormStyle(RUNTIME_CLASS(CWizardCardType), id ? "Bold" : "Plain", id);
        schema.m_pRecordClass = TestRegisterSchema().m_pRecordClass;
        reg.Attach(table, schema);
        CWizardCardType type(entries);
        type.m_nWizardDialogId = dialogId;
        CDocFormWizardDlg dialog(type, &reg, nullptr, -1, nullptr, isForm);
        WhenDialogShows([&](CDialog* open) {
            // Not every dialog template need have the layout list, so a missing one counts as not
            // enabled instead of being dereferenced.
            layoutEnabled = open->GetDlgItem(IDC_FORM_WIZARD_LAYOUT) &&
                            open->GetDlgItem(IDC_FORM_WIZARD_LAYOUT)->IsWindowEnabled();
            styleEnabled = open->GetDlgItem(IDC_FORM_WIZARD_STYLE)->IsWindowEnabled();
            note = ControlText(open, IDC_FORM_WIZARD_NOTE);
            caption = dialog.GetCaption();
            // Only the fullest case is pictured, so the smaller ones do not overwrite its file.
            if (entries == 2 && styles == 2)
                SaveShot(open, isForm ? "configure_document_form" : "configure_document_template");
            ClickButton(open, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        choice = dialog.GetFormChoice();
    }
    // The order matters on destruction: the register, declared last of the three, goes before the
    // table and the schema it is attached to.
    CRecordSchema schema;
    CRegisterTable table;
    CRegister reg;
    bool layoutEnabled = false, styleEnabled = false;
    CString note, caption;
    CFormChoice choice;
};

TEST(FormWizardFrame, TheChoosersAreEnabledOnlyWhenThereIsAChoice)
{
    RefreshSystemColours();
    struct Case
    {
        int entries, styles;
        bool layout, style;
    } cases[] = {{1, 1, false, false}, {2, 0, true, false}, {2, 2, true, true}};
    for (const Case& c : cases) {
        CWizardRun test;
        test.Open(c.entries, c.styles, TRUE);
        EXPECT_EQ(test.layoutEnabled, c.layout) << c.entries;
        EXPECT_EQ(test.styleEnabled, c.style) << c.styles;
        EXPECT_EQ(test.caption, "Form Wizard");
        EXPECT_EQ(test.choice.m_strLayoutName, "Plain");
    }
}

TEST(FormWizardFrame, ATemplateWizardSaysWhereFurtherChangesAreMade)
{
    // The term table is global. Swapping in an unlikely word shows that the note is put through
    // the table and not printed as written; the call at the end maps the word to itself again.
    AddTerm("customisations", "tweaks", 0);
    CWizardRun run;
    run.Open(2, 2, FALSE, IDD_DOC_FORM_STYLE_WIZARD);
    const CString& note = run.note;
    const CString& caption = run.caption;
    const CFormChoice& choice = run.choice;
    EXPECT_EQ(note,
              "When you subsequently create a form from this template, you can then make further tweaks "
              "using Design Mode (on the Form menu).");
    EXPECT_EQ(caption, "Template Wizard");
    // The type's default style is not among those offered: none is shown selected, and 0 is taken.
    EXPECT_EQ(choice.m_nStyleId, 0);
    AddTerm("customisations", "customisations", 0);
}

TEST(FormWizardFrame, AWizardNeverShownHoldsTheDefaultOrTheChoiceItWasMadeWith)
{
    CWizardCardType type(2);
    // A null layout and a style of -1 mean that none was given, so the type's defaults apply.
    // Without the dialog being shown the choice is not matched against any offered styles: the
    // default 7 and the given 3 both come back as they are.
    struct Case
    {
        LPCTSTR layout;
        int style;
        LPCTSTR wantLayout;
        int wantStyle;
    } cases[] = {{nullptr, -1, "Plain", 7}, {"", 0, "Plain", 0}, {"Fancy", 3, "Fancy", 3}};
    for (const Case& c : cases) {
        CDocFormWizardDlg dialog(type, nullptr, c.layout, c.style, nullptr, TRUE);
        EXPECT_EQ(dialog.GetFormChoice().m_strLayoutName, c.wantLayout);
        EXPECT_EQ(dialog.GetFormChoice().m_nStyleId, c.wantStyle);
    }
    // The page settings are the chosen layout's own.
    EXPECT_EQ(
        CDocFormWizardDlg(type, nullptr, "Fancy", -1, nullptr, TRUE).GetPageSettings().m_printerPaperName,
        "Default-Portrait");
}

// A database holding printer/paper configurations, with one register for the wizard.
class CPrintersDocument : public CDatabaseDocument
{
public:
    // The schema is held by the caller and must outlive the document, so the tests declare it
    // first. Its record class is filled in before the register is attached.
    explicit CPrintersDocument(CRecordSchema& schema)
    {
        schema.m_pRecordClass = TestRegisterSchema().m_pRecordClass;
        m_register.Attach(GetRegisterTable(), schema);
        // Labels lie across, so that the sample's printer line tells the papers apart.
        CPrinterPaperConfig across;
        across.m_bLandscape = TRUE;
        // These names must match the papers that the layouts name, or the wizard would look up a
        // configuration the list does not hold.
        for (LPCTSTR name : {"Default-Labels", "Default-Portrait", "Wide"})
            PrinterPaperListOf(&m_register)
                ->m_items.SetAt(name, CString(name) == "Default-Labels" ? across.ToText()
                                                                        : CPrinterPaperConfig().ToText());
    }
    CRegister m_register;
};

TEST(FormWizardFrame, ThePrinterPaperFollowsTheLayoutUntilChosenAndComesFromTheConfigureDialog)
{
    RefreshSystemColours();
    // Must come before the document is made, because its constructor already fills the printer
    // paper list.
    const auto previousMaker = InstallNamedListCollections();
    CRecordSchema schema;
    for (int id = 0; id < 2; ++id)
        schema.AddFormStyle(RUNTIME_CLASS(CWizardCardType), id ? "Bold" : "Plain", id);
    CPrintersDocument doc(schema);
    CWizardCardType type(2);
    CString configuredOn;
    // Stands in for the configure dialog. The selection goes both ways: it arrives as the wizard's
    // current paper, which is noted, and leaves as "Narrow", newly added to the list. TRUE reports
    // that the choice was accepted.
    const auto previousConfigurer =
        SetNamedListConfigurer([&](CNamedItemType& list, CRegistersDocument&, CString& selected) {
            configuredOn = selected;
            list.m_items.SetAt("Narrow", "");
            selected = "Narrow";
            return TRUE;
        });
    CDocFormWizardDlg dialog(type, &doc.m_register, nullptr, -1, nullptr, TRUE);
    std::vector<CString> shown, sampled, printerLines;
    WhenDialogShows([&](CDialog* open) {
        // The configuration the sample shows its form on, and the printer line under it.
        auto sample = [&] {
            auto* window = static_cast<CDocFormWnd*>(open->GetDlgItem(IDC_FORM_WIZARD_SAMPLE));
            // A sample laid out before the dialog was on screen is prepared at its first paint, which a
            // loaded machine may not have reached when the dialog is first seen.
            if (window) window->EnsurePrepared();
            CDocForm form;
            // The paper is read back from the text the sample window really holds, so a sample
            // that lagged behind the combo would show up.
            if (window) form.FromText(window->m_formText);
            sampled.push_back(form.m_settings.m_printerPaperName);
            printerLines.push_back(ControlText(open, IDC_FORM_WIZARD_PRINTER));
            EXPECT_EQ(printerLines.back(), window ? window->GetInfoLine() : CString());
        };
        auto changeLayout = [&](LPCTSTR name) {
            auto* layouts = static_cast<CComboBox*>(open->GetDlgItem(IDC_FORM_WIZARD_LAYOUT));
            layouts->SetCurSel(layouts->FindStringExact(-1, name));
            // Setting the selection from code does not notify the dialog, so the message a user's
            // choice would cause is sent by hand. SendMessage returns after it has been handled,
            // so the new paper can be read on the next line.
            open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FORM_WIZARD_LAYOUT, CBN_SELCHANGE),
                              LPARAM(layouts->GetSafeHwnd()));
            shown.push_back(ControlText(open, IDC_FORM_WIZARD_PRINTER_PAPER));
            sample();
        };
        // Each paper noted is followed by a sample, so entry n of one list belongs to entry n of
        // the others. The four are the opening state, "Fancy", "Plain" again, and the configured
        // choice.
        shown.push_back(ControlText(open, IDC_FORM_WIZARD_PRINTER_PAPER));
        sample();
        // Going to "Fancy" and back shows that the paper follows the layout in both directions
        // while none has been chosen by hand.
        changeLayout("Fancy");
        changeLayout("Plain");
        SaveShot(open, "configure_document_form_printer_paper");
        ClickButton(open, IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS);
        shown.push_back(ControlText(open, IDC_FORM_WIZARD_PRINTER_PAPER));
        sample();
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shown,
              (std::vector<CString>{"Default-Labels", "Default-Portrait", "Default-Labels", "Narrow"}));
    // The sample follows the layout's own configuration, and the configuration chosen.
    EXPECT_EQ(sampled, shown);
    // The printer line names the paper each sample lies on, and is empty for a configuration that
    // cannot be read.
    ASSERT_EQ(printerLines.size(), 4u);
    // Only the end of each line is compared, which leaves the words before the first comma open.
    // Landscape at 0 and 2 is "Default-Labels", portrait at 1 is "Default-Portrait".
    for (const auto& [at, paper] : {std::pair{0, ", A4, landscape, Plain paper"},
                                    {1, ", A4, portrait, Plain paper"},
                                    {2, ", A4, landscape, Plain paper"}})
        EXPECT_TRUE(printerLines[at].Right(int(strlen(paper))) == paper) << at << ": " << printerLines[at];
    EXPECT_EQ(printerLines[3], "");
    EXPECT_EQ(configuredOn, "Default-Labels") << "the dialog opens on the choice";
    EXPECT_EQ(dialog.GetFormChoice().m_strLayoutName, "Plain");
    EXPECT_EQ(dialog.GetPageSettings().m_printerPaperName, "Narrow");
    // The configurer holds references to this test's locals, so it must not stay installed after
    // the test returns.
    SetNamedListConfigurer(previousConfigurer);
    CDocumentCollection::SetMaker(previousMaker);
}

// Layouts grouped by the part of their names before " - ", each on its own paper.
class CGroupedLayoutsType : public CDocFormType
{
public:
    // Three different papers, so the paper shown names the layout picked. The dialog set at the
    // end is the one that offers layouts in a tree.
    CGroupedLayoutsType()
    {
        const struct
        {
            LPCTSTR name, paper;
        } layouts[] = {{"Pedigrees - Four Generations", "Default-Portrait"},
                       {"Pedigrees - Five Generations", "Wide"},
                       {"Plain", "Default-Labels"}};
        for (const auto& layout : layouts) {
            CDocForm form;
            form.m_settings.m_printerPaperName = layout.paper;
            AddNamedEntry(layout.name, form.ToText(), 21, TRUE, 0);
        }
        m_nWizardDialogId = IDD_DOC_FORM_LAYOUT_WIZARD;
    }
};

TEST(FormWizardFrame, TheLayoutTreeIsFilledOnceAndItsChoiceBringsTheLayoutsPaper)
{
    RefreshSystemColours();
    const auto previousMaker = InstallNamedListCollections();
    CRecordSchema schema;
    CPrintersDocument doc(schema);
    CGroupedLayoutsType type;
    CDocFormWizardDlg dialog(type, &doc.m_register, nullptr, -1, nullptr, TRUE);
    UINT itemsBefore = 0, itemsAfter = 0;
    CString selectedFirst, groupName, paper;
    bool enabled = false;
    WhenDialogShows([&](CDialog* open) {
        auto* tree = static_cast<CTreeCtrl*>(open->GetDlgItem(IDC_FORM_WIZARD_LAYOUT_TREE));
        enabled = tree->IsWindowEnabled();
        // The count takes in groups as well as layouts: "Pedigrees", its two layouts and "Plain"
        // make 4.
        itemsBefore = tree->GetCount();
        selectedFirst = tree->GetItemText(tree->GetSelectedItem());
        // Runs the dialog's data exchange a second time. If that filled the tree again, the count
        // would grow past 4.
        open->UpdateData(FALSE);
        itemsAfter = tree->GetCount();
        HTREEITEM group = tree->GetRootItem();
        // Finds the top item that has children, wherever the tree puts it. Changing group inside
        // the loop does not disturb the walk, which goes by item.
        for (HTREEITEM item = group; item; item = tree->GetNextSiblingItem(item))
            if (tree->GetChildItem(item)) group = item;
        groupName = tree->GetItemText(group);
        HTREEITEM five = tree->GetChildItem(group);
        // Searched for by its text, so the order of layouts within the group does not matter.
        while (five && tree->GetItemText(five).Find("Five") < 0)
            five = tree->GetNextSiblingItem(five);
        // Unlike a combo box, a tree control notifies its parent when the selection is set from
        // code, so no message has to be sent by hand before the paper is read.
        tree->SelectItem(five);
        paper = ControlText(open, IDC_FORM_WIZARD_PRINTER_PAPER);
        SaveShot(open, "configure_document_form_layout_tree");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(itemsBefore, 4u) << "a group of two and a layout of its own";
    EXPECT_EQ(itemsAfter, itemsBefore);
    EXPECT_EQ(groupName, "Pedigrees");
    EXPECT_NE(selectedFirst.Find("Four Generations"), -1) << "the type's default layout, first added";
    EXPECT_EQ(paper, "Wide");
    EXPECT_EQ(dialog.GetFormChoice().m_strLayoutName, "Pedigrees - Five Generations");
    EXPECT_EQ(dialog.GetPageSettings().m_printerPaperName, "Wide");
    CDocumentCollection::SetMaker(previousMaker);
}

TEST(FormWizardFrame, OutsideADatabaseThePrinterPaperIsTheLayoutsOwnAndCannotBeChosen)
{
    RefreshSystemColours();
    CWizardCardType type(2);
    // A null register means there is no database to take papers from, which leaves the one named
    // in the "Fancy" layout itself.
    CDocFormWizardDlg dialog(type, nullptr, "Fancy", -1, nullptr, TRUE);
    // Both start as true, so the checks fail if the callback never ran.
    bool comboEnabled = true, configureEnabled = true;
    WhenDialogShows([&](CDialog* open) {
        comboEnabled = open->GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER)->IsWindowEnabled();
        configureEnabled = open->GetDlgItem(IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS)->IsWindowEnabled();
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(comboEnabled);
    EXPECT_FALSE(configureEnabled);
    EXPECT_EQ(dialog.GetPageSettings().m_printerPaperName, "Default-Portrait");
}

TEST(FormWizardRunner, ANewItemIsMadeWithTheOnlyTypeOfItsKindUnlessTheWizardIsCancelled)
{
    RefreshSystemColours();
    CRecordSchema schema;
    schema.m_pRecordClass = TestRegisterSchema().m_pRecordClass;
    schema.RegisterItemByKind(new CWizardCardType(2));
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, schema);
    // Clearing the factory hands back the one that was set, to be restored at the end, and makes
    // sure that the wizard used here is the one installed on the next line.
    const DocFormWizardFactory previous = SetDocFormWizardFactory(nullptr);
    InstallDocFormWizard();
    // Cancel and OK each start from a new item, so the second round cannot inherit anything from
    // the first.
    for (int button : {IDCANCEL, IDOK}) {
        CDocForm item;
        // A marker unlike the 21 of the layouts: it survives a cancelled wizard and is replaced
        // when OK takes the first layout, "Plain".
        item.m_nPictureKind = 5;
        CString caption;
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            ClickButton(open, button);
        });
        // The register travels as an LPARAM, and the runner finds the layout type through that
        // register's schema, where it is the only one registered.
        const BOOL made =
            RunNewFormItemWizard(item, nullptr, "New Form", reinterpret_cast<LPARAM>(&reg), TRUE, 1);
        EXPECT_EQ(caption, "Form Wizard");
        EXPECT_EQ(made, button == IDOK);
        EXPECT_EQ(item.m_nPictureKind, button == IDOK ? 21 : 5);
        // After Cancel this is simply the paper a new form starts with, not the choice of "Fancy",
        // which names the same one.
        EXPECT_EQ(item.m_settings.m_printerPaperName, button == IDOK ? "Default-Labels" : "Default-Portrait");
    }
    SetDocFormWizardFactory(previous);
}

} // namespace
