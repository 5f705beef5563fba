// A saved animal corrected through Record > Update Record in the running program: what the entry
// sheet's pages and pickers were given is what the record, the forms area, the record list and the saved
// file hold afterwards.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "app/gui/FormsArea.h"
#include "app/gui/RecordTypeBar.h"
#include "forms/text/TextForm.h"
#include "forms/text/gui/TextFormView.h"
#include "platform/gui/PropertySheet.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/gui/AnimalEntrySheet.h"
#include "records/animals/gui/AnimalGeneralPages.h"
#include "records/matings/MatingFields.h"
#include "records/matings/gui/MatingEntrySheet.h"
#include "records/matings/gui/TrialMatingEntrySheet.h"
#include "resources/animal_entry.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "resources/records.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/FormType.h"
#include "tests/records/animals/AnimalTestHelpers.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/SelectorClicks.h"
#include "ui/recordview/RecordListView.h"

#include <QWidget>

#include <functional>
#include <string>

namespace {

using namespace animal_fields;

constexpr int kNoAnimal = CRegister::kNoRecord;

class RecordCorrectionTest : public ProgramTest
{
protected:
    // A new database with a small pedigree: Clover, by Jasper out of Adelaide, and her daughter Daisy;
    // Bluebell, a dam to put in Adelaide's place; Rowan, Adelaide's son.
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        Command(ID_FILE_NEW);
        jasper = Add("Thornfield Jasper", animal_fields::kSexMale, kNoAnimal, kNoAnimal);
        adelaide = Add("Meadowsweet Adelaide", animal_fields::kSexFemale, kNoAnimal, kNoAnimal);
        bluebell = Add("Meadowsweet Bluebell", animal_fields::kSexFemale, kNoAnimal, kNoAnimal);
        clover = Add("Meadowsweet Clover", animal_fields::kSexFemale, jasper, adelaide);
        daisy = Add("Meadowsweet Daisy", animal_fields::kSexFemale, kNoAnimal, clover);
        rowan = Add("Meadowsweet Rowan", animal_fields::kSexMale, jasper, adelaide);
        Command(ID_GOTO_ANIMALS);
        Document().UpdateAllViews(nullptr);
        PumpPending();
    }

    CRegister& Animals() { return *Document().GetRegister(int(kAnimalRecords)); }
    CRecordListView& ShownList()
    {
        return *DYNAMIC_DOWNCAST(CRecordListView, Frame().GetRecordTypeBar()->GetCurrentPageWnd());
    }
    CFormsView& ShownForms()
    {
        auto& area = *DYNAMIC_DOWNCAST(CFormsArea, Frame().m_wndSplitter.GetPane(0, 1));
        return *DYNAMIC_DOWNCAST(CFormsView, area.GetCurrentPageWnd());
    }

    int Add(LPCTSTR name, int sex, int father, int mother)
    {
        return AddCavy(Document().GetRegisterTable(), Animals(), name, sex, father, mother);
    }
    int Link(int animal, int fieldId) { return StoredLink(Animals(), animal, fieldId); }
    // Makes the animal the list's current record.
    void GoTo(int animal)
    {
        CRecordListView& list = ShownList();
        ASSERT_TRUE(list.m_list.SetCurrentRecord(animal));
        list.SyncCurrentRecord();
        PumpPending();
    }
    // Record > Update Record on the list's current record; `act` works in the sheet, which `button` then
    // ends. The sheet must close: one left open fails the test and is cancelled.
    void Update(const std::function<void(CPropertySheet&)>& act, int button = IDOK)
    {
        bool shown = false;
        WhenDialogShows([&](CDialog* dialog) {
            auto* sheet = dynamic_cast<CPropertySheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            shown = true;
            act(*sheet);
            ClickButton(sheet, button);
            if (sheet->m_hWnd && sheet->IsWindowVisible()) {
                std::string told;
                for (const CString& text : s_texts)
                    told += std::string(text) + "; ";
                ADD_FAILURE() << "the entry sheet stayed open; messages: " << told;
                ClickButton(sheet, IDCANCEL);
            }
        });
        Command(ID_RECORD_UPDATE);
        EXPECT_TRUE(shown);
        PumpPending();
    }
    static CAnimalEntrySheet& AnimalSheet(CPropertySheet& sheet)
    {
        return dynamic_cast<CAnimalEntrySheet&>(sheet);
    }
    // The Ancestors page of an animal's sheet, brought to the front.
    static CAnimalAncestorsPage& Ancestors(CPropertySheet& shown)
    {
        CAnimalEntrySheet& sheet = AnimalSheet(shown);
        sheet.SetActivePage(&sheet.m_ancestors);
        return sheet.m_ancestors;
    }

    int jasper = kNoAnimal, adelaide = kNoAnimal, bluebell = kNoAnimal, clover = kNoAnimal, daisy = kNoAnimal,
        rowan = kNoAnimal;
};

// Clover's dam cleared with the cell's X and Bluebell chosen in its list: the record, the sheet opened
// again and the database saved and opened afresh all name Bluebell.
TEST_F(RecordCorrectionTest, ADamReplacedOnTheAncestorsPageIsKeptThroughSaveAndReopen)
{
    GoTo(clover);
    Update([&](CPropertySheet& sheet) {
        CAncestorCellCtrl& dam = Ancestors(sheet).m_cells[kMotherRow];
        EXPECT_TRUE(dam.m_excluded.Contains(clover)) << "the animal itself";
        EXPECT_TRUE(dam.m_excluded.Contains(daisy)) << "its daughter";
        ClickSelectorControl(dam.m_btnClear);
        EXPECT_EQ(dam.m_nRecord, kNoAnimal);
        ClickSelectorControl(dam.m_field);
        ClickListedRecord(bluebell);
        EXPECT_EQ(dam.m_nRecord, bluebell);
    });
    EXPECT_EQ(Link(clover, kMother), bluebell);
    EXPECT_EQ(Link(clover, kFather), jasper);
    CString shown;
    Update([&](CPropertySheet& sheet) { Ancestors(sheet).m_cells[kMotherRow].m_field.GetWindowText(shown); },
           IDCANCEL);
    EXPECT_EQ(shown, "Meadowsweet Bluebell");

    const CString path = m_files.Path("Meadowsweet.vdb");
    ASSERT_TRUE(Document().DoSave(path));
    ASSERT_TRUE(m_app.OpenDatabase(nullptr));
    ASSERT_TRUE(m_app.OpenDatabase(path));
    EXPECT_EQ(Link(clover, kMother), bluebell);
}

// The sire's side of the same page: the sire replaced and a grandparent set; a dam's own son chosen as
// her sire is refused on OK with the loop named, and nothing of that try is stored.
TEST_F(RecordCorrectionTest, TheSireAndAGrandparentAreKeptAndALoopIsRefused)
{
    const int oakley = Add("Briar Oakley", animal_fields::kSexMale, kNoAnimal, kNoAnimal);
    GoTo(clover);
    Update([&](CPropertySheet& sheet) {
        CAnimalAncestorsPage& page = Ancestors(sheet);
        ClickSelectorControl(page.m_cells[kFatherRow].m_field);
        ClickListedRecord(oakley);
        // The dam's sire.
        ClickSelectorControl(page.m_cells[18].m_field);
        ClickListedRecord(jasper);
    });
    EXPECT_EQ(Link(clover, kFather), oakley);
    EXPECT_EQ(Link(adelaide, kFather), jasper);

    s_texts.clear();
    bool stayedOpen = false;
    Update(
        [&](CPropertySheet& sheet) {
            ClickSelectorControl(Ancestors(sheet).m_cells[18].m_field);
            ClickListedRecord(rowan);
            ClickButton(&sheet, IDOK);
            stayedOpen = sheet.IsWindowVisible() != FALSE;
        },
        IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(s_texts.size(), 1u);
    EXPECT_NE(std::string(s_texts[0]).find("Meadowsweet Adelaide - Meadowsweet Rowan - Meadowsweet Adelaide"),
              std::string::npos)
        << s_texts[0];
    EXPECT_EQ(Link(adelaide, kFather), jasper);
}

// A name and a date of birth changed on the General page: once the sheet's OK is done the forms area
// shows the stored record (the text form's lines, the form view's status line) and the list has the
// record where its new name sorts, without another animal being chosen first.
TEST_F(RecordCorrectionTest, TheFormsAndTheListShowTheStoredRecordAfterOk)
{
    CTextForm details;
    details.m_options.m_strTitle = "Born";
    details.m_strText = "<Name> born <DateOfBirth>";
    Animals().GetFormListType(kFormKindText).SetItem("Born", details.ToText(), 1);
    Document().UpdateAllViews(nullptr);
    GoTo(clover);
    CFormsView& forms = ShownForms();
    forms.ChooseForm(kFormKindText, "Born");
    auto* text = DYNAMIC_DOWNCAST(CTextFormView, forms.GetCurrentFormView());
    ASSERT_NE(text, nullptr);
    // The lines as the window shows them: its paint lays the form out again only when it was told to.
    auto shownLines = [&] {
        text->m_wndForm.GetQWidget()->grab();
        CString lines;
        for (INT_PTR i = 0; i < text->m_wndForm.GetLines().GetSize(); ++i)
            lines += text->m_wndForm.GetLines()[i] + "|";
        return lines;
    };
    EXPECT_NE(shownLines().Find("Meadowsweet Clover born"), -1) << LPCTSTR(shownLines());

    Update([&](CPropertySheet& sheet) {
        auto& general = *dynamic_cast<CAnimalGeneralPageBase*>(sheet.GetActivePage());
        general.m_name.SetWindowText("Applecross Clover");
        general.SetDlgItemText(IDC_ANIMAL_DATE_OF_BIRTH, "12/03/2024");
    });
    EXPECT_EQ(Animals().GetRecordName(clover), "Applecross Clover");
    EXPECT_NE(shownLines().Find("Applecross Clover born 12/03/2024"), -1) << LPCTSTR(shownLines());
    EXPECT_EQ(text->m_wndStatusBar.GetText(text->m_nPanes), "Applecross Clover");
    CRecordListView& list = ShownList();
    EXPECT_EQ(list.GetCurrentRecordNumber(), clover);
    EXPECT_EQ(list.m_list.GetCurrentRow(), 0) << "first by name now";
}

// The father chosen anew in a mating's and in a trial mating's window is kept; so is the mother's own
// dam, changed on the Ancestors page of the window her picker's details button opens.
TEST_F(RecordCorrectionTest, ParentsChosenFromTheMatingWindowsAreKept)
{
    const int oakley = Add("Briar Oakley", animal_fields::kSexMale, kNoAnimal, kNoAnimal);
    const struct
    {
        UINT command;
        ERecordType type;
        int fatherField, motherField;
    } kinds[] = {{ID_GOTO_MATINGS, kMatingRecords, mating_fields::kFather, mating_fields::kMother},
                 {ID_GOTO_TRIAL_MATINGS, kTrialMatingRecords, trial_mating_fields::kFather,
                  trial_mating_fields::kMother}};
    for (const auto& kind : kinds) {
        CRegister& pairs = *Document().GetRegister(int(kind.type));
        BeginTableTransaction(Document().GetRegisterTable(), 1);
        CRecord* pair = pairs.CreateRecord(nullptr, nullptr, 0, nullptr);
        pair->SetFieldLink(kind.fatherField, jasper);
        pair->SetFieldLink(kind.motherField, clover);
        if (kind.type == kMatingRecords)
            pair->SetFieldDate(mating_fields::kStartDate, CPartialDate(2025, 5, 10));
        const int r = pair->m_nRecordNumber;
        pairs.CommitNewRecord(pair);
        EndTableTransaction(Document().GetRegisterTable(), TRUE, 1, FALSE);
        Command(kind.command);
        Document().UpdateAllViews(nullptr);
        GoTo(r);
        const bool mating = kind.type == kMatingRecords;
        Update([&](CPropertySheet& sheet) {
            CPropertyPage* page = sheet.GetActivePage();
            CRecordSelector& father = mating ? dynamic_cast<CMatingGeneralPage&>(*page).m_father
                                             : dynamic_cast<CTrialMatingGeneralPage&>(*page).m_father;
            ClickSelectorControl(father.m_field);
            ClickListedRecord(oakley);
            EXPECT_EQ(father.m_nRecord, oakley);
            if (!mating) return;
            CRecordSelector& mother = dynamic_cast<CMatingGeneralPage&>(*page).m_mother;
            WhenDialogShows([&](CDialog* dialog) {
                auto* details = dynamic_cast<CPropertySheet*>(dialog);
                ASSERT_NE(details, nullptr);
                CAncestorCellCtrl& dam = Ancestors(*details).m_cells[kMotherRow];
                ClickSelectorControl(dam.m_field);
                ClickListedRecord(bluebell);
                ClickButton(details, IDOK);
            });
            ClickSelectorControl(mother.m_btnDetails);
        });
        CRecord* stored = pairs.GetRecord(r);
        EXPECT_EQ(stored->GetFieldInt(kind.fatherField, kNoAnimal, 0), oakley) << kind.command;
        EXPECT_EQ(stored->GetFieldInt(kind.motherField, kNoAnimal, 0), clover) << kind.command;
    }
    EXPECT_EQ(Link(clover, kMother), bluebell);
}

} // namespace
