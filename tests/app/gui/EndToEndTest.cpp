// The whole program at work, as a breeder starts it: a new database filled through the main window's
// commands and entry windows, found again through the quick search and Find, saved, closed and opened
// again; and a generated herd opened and listed.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "app/gui/RecordTypeBar.h"
#include "persist/CmdUIRecorder.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/gui/AnimalGeneralPages.h"
#include "records/contacts/ContactFields.h"
#include "records/matings/MatingFields.h"
#include "records/matings/gui/MatingEntrySheet.h"
#include "resources/animal_entry.h"
#include "resources/contacts_entry.h"
#include "resources/find_dialogs.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "resources/record_view_output.h"
#include "resources/records.h"
#include "resources/text_field_dialogs.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/indexes/RecordIndex.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "ui/recordview/RecordListView.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/PropertySheet.h"

#include <functional>
#include <string>

namespace {

class EndToEndTest : public ProgramTest
{
protected:
    CRegister& Register(ERecordType type) { return *Document().GetRegister(int(type)); }

    int AddContact(LPCTSTR surname, LPCTSTR cattery)
    {
        Command(ID_GOTO_CONTACTS);
        EXPECT_TRUE(Enabled(ID_RECORD_ADD));
        return Enter(ID_RECORD_ADD, [&](CPropertySheet& sheet) {
            sheet.GetActivePage()->SetDlgItemText(IDC_CONTACT_SURNAME, surname);
            sheet.GetActivePage()->SetDlgItemText(IDC_CONTACT_PREFIXES, cattery);
            ClickButton(sheet.GetActivePage(), IDC_CONTACT_IS_BREEDER);
        });
    }
    // An animal named with its breeder's cattery name, which the entry window reads as the breeder.
    int AddAnimal(LPCTSTR name, bool male)
    {
        Command(ID_GOTO_ANIMALS);
        return Enter(ID_RECORD_ADD, [&](CPropertySheet& sheet) {
            auto& page = *dynamic_cast<CAnimalGeneralPageBase*>(sheet.GetActivePage());
            page.m_name.SetWindowText(name);
            ClickButton(&page, male ? IDC_ANIMAL_SEX_MALE : IDC_ANIMAL_SEX);
        });
    }
    CString Text(ERecordType type, int record, int field)
    {
        return Register(type).GetRecord(record)->GetFieldTextOrDefault(field, "", 0);
    }
    int Link(ERecordType type, int record, int field)
    {
        return Register(type).GetRecord(record)->GetFieldInt(field, -1, 0);
    }
    // Types in the shown list's quick search box and answers the record it went to.
    int QuickSearch(LPCTSTR text)
    {
        CRecordListView& list = ShownList();
        list.ClearQuickSearch();
        list.m_wndQuickSearch.SetWindowText(text);
        PumpPending();
        return list.GetCurrentRecordNumber();
    }
    // Finds the first record of the shown list whose text field starts with the text, through Find.
    int Find(int fieldId, LPCTSTR text)
    {
        bool shown = false;
        WhenDialogShows([&](CDialog* open) {
            shown = true;
            auto* combo = static_cast<CComboBox*>(open->GetDlgItem(IDC_FIND_FIELD));
            for (int i = 0; i < combo->GetCount(); ++i) {
                if (int(combo->GetItemData(i)) == fieldId) combo->SetCurSel(i);
            }
            open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FIND_FIELD, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
            open->SetDlgItemText(IDC_TEXT_MATCH_PATTERN, text);
            ClickButton(open, IDOK);
        });
        Command(ID_RECORD_FIND);
        EXPECT_TRUE(shown);
        PumpPending();
        return ShownList().GetCurrentRecordNumber();
    }
};

TEST_F(EndToEndTest, AHerdEnteredThroughTheWindowIsSavedAndComesBackWhole)
{
    ASSERT_TRUE(m_app.InitInstance());
    // The window opens on the animals, ready for the first one.
    PumpPending();
    EXPECT_NE(ShownList().GetActiveIndex(), nullptr);
    EXPECT_TRUE(Enabled(ID_RECORD_ADD));
    // Without tutorials, asking the tutorial command's state (as menus and toolbars do at idle time)
    // runs nothing: no warning that none is found until the command itself is chosen.
    s_texts.clear();
    EXPECT_TRUE(Enabled(ID_HELP_TUTORIAL));
    AFX_CMDHANDLERINFO handler{};
    Frame().OnCmdMsg(ID_HELP_TUTORIAL + 1, int(CN_COMMAND), nullptr, &handler);
    EXPECT_TRUE(s_texts.empty());
    Command(ID_HELP_TUTORIAL);
    ASSERT_EQ(s_texts.size(), 1u);
    EXPECT_EQ(s_texts[0].Find("Cannot locate tutorial help files"), 0);
    Command(ID_FILE_NEW);
    EXPECT_EQ(Caption(), CString("Pellidor Cavy - untitled"));
    EXPECT_NE(ShownList().GetActiveIndex(), nullptr);
    EXPECT_TRUE(Enabled(ID_RECORD_ADD));
    // An empty list still exports its heading line.
    EXPECT_TRUE(Enabled(ID_EXPORT_TEXT_FILE));

    const int hill = AddContact("Hill", "Hill Top");
    ASSERT_GE(hill, 0);
    const int bramble = AddAnimal("Hill Top Bramble", true);
    const int clover = AddAnimal("Hill Top Clover", false);
    ASSERT_GE(bramble, 0);
    ASSERT_GE(clover, 0);
    ASSERT_NE(bramble, clover);
    EXPECT_EQ(Link(kAnimalRecords, bramble, animal_fields::kBreeder), hill) << "read from the cattery name";
    EXPECT_EQ(Link(kAnimalRecords, clover, animal_fields::kBreeder), hill);

    Command(ID_GOTO_MATINGS);
    const int mating = Enter(ID_RECORD_ADD, [&](CPropertySheet& sheet) {
        auto& page = *dynamic_cast<CMatingGeneralPage*>(sheet.GetActivePage());
        page.m_father.SelectRecord(bramble);
        page.m_mother.SelectRecord(clover);
    });
    ASSERT_GE(mating, 0);
    EXPECT_EQ(Link(kMatingRecords, mating, mating_fields::kFather), bramble);
    EXPECT_EQ(Link(kMatingRecords, mating, mating_fields::kMother), clover);

    // Each record edited through its window; one edit cancelled.
    Command(ID_GOTO_CONTACTS);
    Enter(ID_RECORD_UPDATE, [](CPropertySheet& sheet) {
        sheet.GetActivePage()->SetDlgItemText(IDC_CONTACT_SURNAME, "Hillier");
    });
    Command(ID_GOTO_ANIMALS);
    ASSERT_EQ(QuickSearch("Hill Top C"), clover);
    Enter(ID_RECORD_UPDATE, [](CPropertySheet& sheet) {
        dynamic_cast<CAnimalGeneralPageBase*>(sheet.GetActivePage())->m_name.SetWindowText("Hill Top Clove");
    });
    ASSERT_EQ(QuickSearch("Hill Top B"), bramble);
    Enter(
        ID_RECORD_UPDATE,
        [](CPropertySheet& sheet) {
            dynamic_cast<CAnimalGeneralPageBase*>(sheet.GetActivePage())->m_name.SetWindowText("Lost");
        },
        IDCANCEL);
    EXPECT_EQ(Text(kContactRecords, hill, contact_fields::kSurname), CString("Hillier"));
    EXPECT_EQ(Text(kAnimalRecords, clover, animal_fields::kName), CString("Hill Top Clove"));
    EXPECT_EQ(Text(kAnimalRecords, bramble, animal_fields::kName), CString("Hill Top Bramble"))
        << "the cancelled edit changed nothing";

    // The database saved, closed and opened again: every record, link and list entry is back.
    const CString path = m_files.Path("Hill Top.vdb");
    ASSERT_TRUE(Document().DoSave(path));
    ASSERT_TRUE(m_app.OpenDatabase(nullptr));
    EXPECT_EQ(Register(kAnimalRecords).GetRecordCount(), 0);
    ASSERT_TRUE(m_app.OpenDatabase(path));
    EXPECT_EQ(Caption(), CString("Pellidor Cavy - Hill Top.vdb"));
    EXPECT_EQ(Text(kContactRecords, hill, contact_fields::kSurname), CString("Hillier"));
    EXPECT_EQ(Text(kAnimalRecords, clover, animal_fields::kName), CString("Hill Top Clove"));
    EXPECT_EQ(Link(kAnimalRecords, bramble, animal_fields::kBreeder), hill);
    EXPECT_EQ(Link(kMatingRecords, mating, mating_fields::kFather), bramble);
    EXPECT_EQ(Link(kMatingRecords, mating, mating_fields::kMother), clover);
    Command(ID_GOTO_ANIMALS);
    EXPECT_EQ(ShownList().GetActiveIndex()->GetCount(), 2);
    EXPECT_EQ(QuickSearch("Hill Top B"), bramble);
    EXPECT_EQ(QuickSearch("Hill Top C"), clover);
    // Each find moves away from the record the one before went to.
    EXPECT_EQ(Find(animal_fields::kName, "Hill Top Bramble"), bramble);
    EXPECT_EQ(Find(animal_fields::kName, "Hill Top Clove"), clover);
    Command(ID_GOTO_MATINGS);
    EXPECT_EQ(ShownList().GetActiveIndex()->GetCount(), 1);
    Command(ID_GOTO_CONTACTS);
    EXPECT_EQ(QuickSearch("Hil"), hill);
    EXPECT_EQ(Find(contact_fields::kSurname, "Hillier"), hill);
}

TEST_F(EndToEndTest, AGeneratedHerdOpensAndListsItsAnimalsContactsAndMatings)
{
    const CString path = m_files.Path("Generated.vdb");
    CHerdCounts counts;
    {
        CHerdDatabase herd;
        counts = GenerateHerd(herd, CHerdOptions{300, 7});
        herd.Save(path);
    }
    ASSERT_TRUE(m_app.InitInstance());
    ASSERT_TRUE(m_app.OpenDatabase(path)) << (s_texts.empty() ? "" : LPCTSTR(s_texts.back()));
    const struct
    {
        UINT command;
        ERecordType type;
        int count;
    } lists[] = {{ID_GOTO_ANIMALS, kAnimalRecords, counts.animals},
                 {ID_GOTO_CONTACTS, kContactRecords, counts.contacts},
                 {ID_GOTO_MATINGS, kMatingRecords, counts.matings}};
    for (const auto& list : lists) {
        Command(list.command);
        PumpPending();
        EXPECT_EQ(Register(list.type).GetRecordCount(), list.count) << list.command;
        ASSERT_NE(ShownList().GetActiveIndex(), nullptr) << list.command;
        EXPECT_TRUE(Enabled(ID_EXPORT_TEXT_FILE)) << list.command;
        EXPECT_EQ(ShownList().GetActiveIndex()->GetCount(), list.count) << list.command;
    }
}

} // namespace
