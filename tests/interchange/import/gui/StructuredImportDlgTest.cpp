// Import Pellidor Database, Import GEDCOM and Import XML: a run of each from its dialog, with the
// choices the dialog shows, and those choices kept in the database's settings for the next opening.

#include "interchange/import/gui/ImportDatabaseDlg.h"
#include "interchange/import/gui/ImportGedcomDlg.h"
#include "interchange/import/gui/ImportXmlDlg.h"

#include "persist/CommaText.h"
#include "platform/gui/Button.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "values/PartialDate.h"
#include "resources/field_dialogs.h"
#include "resources/gedcom_import.h"
#include "resources/own_database_import.h"
#include "resources/xml_import.h"
#include "store/document/DatabaseSettings.h"
#include "platform/gui/ComboBox.h"
#include "records/contacts/ContactFields.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "platform/gui/WindowPicture.h"
#include "tests/support/ScratchFolder.h"
#include "ui/drawing/ButtonImages.h"
#include "tools/dbgen/HerdRegisters.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "values/DateFormatLists.h"
#include "resources/imports.h"

#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

namespace {

// A missing control counts as unchecked, so only a true result shows that the box is there.
BOOL Checked(CDialog* dialog, int id)
{
    auto* button = static_cast<CButton*>(dialog->GetDlgItem(id));
    return button && button->GetCheck() == BST_CHECKED;
}

// The dialog's picture shows the open folder of the shared button images (its light yellow counted),
// which only a browse button shows: the button has no empty face.
bool ShowsTheBrowsePicture(CDialog* dialog)
{
    // The program makes the shared images as it starts.
    CreateButtonImages();
    const QImage picture = WindowPicture(*dialog);
    int folder = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            folder += picture.pixel(x, y) == qRgb(255, 236, 150);
    // Only pixels of exactly this colour were counted, so blended edges add nothing, and up to 20
    // stray matches are not taken for the picture.
    return folder > 20;
}

// The file name is followed by its own browse button, not by a control of the dialog's that the
// button would take over, and the button shows its picture.
bool BrowsesForTheFile(CDialog* dialog)
{
    CWnd* edit = dialog->GetDlgItem(IDC_IMPORT_FILE_NAME);
    CWnd* browse = dialog->GetDlgItem(IDC_IMPORT_FILE_BROWSE);
    return edit && browse && edit->GetNextWindow() == browse && ShowsTheBrowsePicture(dialog);
}

// The document that the maker in the first test hands out as the import's source. Its registers
// are members, so they are already constructed when the constructor's body attaches them to the
// register table.
class CHerdSourceDocument : public CDatabaseDocument
{
public:
    CHerdSourceDocument() { AttachHerdRegisters(GetRegisterTable(), m_registers); }

private:
    CRegister m_registers[kHerdRegisterCount];
};

// Gives empty text when the document has no settings or they are of another type, since
// dynamic_cast yields null in both cases.
CString StoredText(CImportDatabase& db, RecentText which)
{
    const auto* settings = dynamic_cast<const CDatabaseSettings*>(db.Document().GetSettings());
    return settings ? settings->GetRecentText(which) : CString();
}

// Saves one database to a file, imports its contacts and animals into a second through the dialog,
// then builds another dialog on the second to see that the file name and record types were kept.
TEST(StructuredImportDlg, ADatabaseIsImportedFromTheDialogAndItsChoicesKept)
{
    CScratchFolder folder;
    const CString path = folder.Path("source.cav");
    {
        CImportDatabase source;
        const std::vector<char> bytes = source.SavedBytes();
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the file is complete before the dialog opens it.
        std::ofstream(path.ToUtf8(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    // The maker is shared state outside this test, so the one it replaces is held here to be put
    // back after the import.
    const ImportSourceDatabaseMaker previous = SetImportSourceDatabaseMaker(
        [] { return std::unique_ptr<CDatabaseDocument>(new CHerdSourceDocument); });
    CImportDatabase db(false);
    CScriptedImportQuestions questions;
    CMessageRecorder messages;
    CImportDatabaseDlg dialog(db.Document(), nullptr);
    dialog.m_options.m_strFileName = path;
    dialog.m_options.m_nRecordTypes = kImportContacts | kImportAnimals;
    dialog.m_bAutomaticMode = TRUE;
    // Each starts as the opposite of what is expected, so the checks fail if the handler below
    // never runs.
    BOOL contacts = FALSE, animals = FALSE, matings = TRUE;
    // Registered before DoModal, which does not return until the dialog closes; the handler both
    // looks at the open window and ends it with OK. The results go to locals because the checks on
    // them come after the window has gone.
    WhenDialogShows([&](CDialog* open) {
        contacts = Checked(open, IDC_IMPORT_OWN_CONTACTS);
        animals = Checked(open, IDC_IMPORT_OWN_ANIMALS);
        matings = Checked(open, IDC_IMPORT_OWN_MATINGS);
        SaveShot(open, "import_own_database");
        EXPECT_TRUE(BrowsesForTheFile(open));
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    // Restored before the first ASSERT, which leaves the test at once on failure and would let the
    // replaced maker reach later tests.
    SetImportSourceDatabaseMaker(previous);
    EXPECT_TRUE(contacts && animals);
    EXPECT_FALSE(matings);
    const int pip = db.Find(db.Animals(), kHerdAnimalName, "Pip");
    ASSERT_GE(pip, 0);
    // The link is compared with the row at which Rex is found in this database, so father and
    // offspring must both have come in and been joined.
    EXPECT_EQ(db.Link(db.Animals(), pip, kHerdAnimalFather), db.Find(db.Animals(), kHerdAnimalName, "Rex"));
    EXPECT_EQ(db.Count(db.Contacts()), 2);

    // This dialog is constructed but never shown, so the constructor alone has to bring the
    // choices back.
    CImportDatabaseDlg again(db.Document(), nullptr);
    EXPECT_EQ(again.m_options.m_nRecordTypes, DWORD(kImportContacts | kImportAnimals));
    EXPECT_EQ(again.m_options.m_strFileName, path);
}

// The family record names I1 as husband and I2 as child, so Fudge must end up with Major as
// father. The name written as "Major /Oakley/" is looked up as "Major Oakley", without the slashes
// that mark the surname in GEDCOM.
TEST(StructuredImportDlg, AGedcomFileIsImportedWithTheChosenFieldsAndTheyAreKept)
{
    CScratchFolder folder;
    const CString path = folder.Path("family.ged");
    std::ofstream(path.ToUtf8(), std::ios::binary)
        << "0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Major /Oakley/\r\n"
           "1 SEX M\r\n0 @I2@ INDI\r\n1 NAME Fudge\r\n1 NOTE Bred at home\r\n"
           "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 CHIL @I2@\r\n0 TRLR\r\n";
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CMessageRecorder messages;
    CImportGedcomDlg dialog(db.Document(), nullptr);
    dialog.m_options.m_strFileName = path;
    CString field;
    // Ties the NOTE tag to the notes field by its number. The same string is compared with the
    // reloaded entry at the end, so it has to be in the form in which the options give it back.
    field.Format("+NOTE;%d;0;1;1;", animal_fields::kNotes);
    dialog.m_options.AddField(field);
    dialog.m_bAutomaticMode = TRUE;
    int current = -1;
    WhenDialogShows([&](CDialog* open) {
        // Counted while the window is open, because the list control has its rows only then; the
        // one row expected is the field added above.
        current = CListCtrlHelper(&dialog.m_chooser.m_listIncl, nullptr).GetCount();
        SaveShot(open, "import_gedcom");
        EXPECT_TRUE(BrowsesForTheFile(open));
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(current, 1);
    const int fudge = db.Find(db.Animals(), kHerdAnimalName, "Fudge");
    ASSERT_GE(fudge, 0);
    EXPECT_EQ(db.Text(db.Animals(), fudge, animal_fields::kNotes), "Bred at home");
    EXPECT_EQ(db.Link(db.Animals(), fudge, kHerdAnimalFather),
              db.Find(db.Animals(), kHerdAnimalName, "Major Oakley"));

    CStringArray stored;
    // The setting is a single text holding an encoded list. Decoding and size are asserted, not
    // just expected, because an element is read straight after.
    ASSERT_TRUE(DecodeStringList(StoredText(db, RecentText::GedcomImport), stored));
    ASSERT_EQ(stored.GetSize(), 4);
    EXPECT_EQ(stored[0], "a");
    CImportGedcomDlg again(db.Document(), nullptr);
    ASSERT_EQ(again.m_options.m_importFields.GetSize(), 1);
    EXPECT_EQ(again.m_options.m_importFields[0], field);
}

// A breeder adds the date of birth as the user does: the field's dialog opens on Add, the tag path is
// typed there and the date format left at the one it starts at, GEDCOM's own; dates GEDCOM writes
// without their day, or qualified, come in as the dates they name.
TEST(StructuredImportDlg, ADateOfBirthIsImportedThroughATagTypedIntoTheFieldDialog)
{
    CScratchFolder folder;
    const CString path = folder.Path("club.ged");
    std::ofstream(path.ToUtf8(), std::ios::binary)
        << "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Clover\r\n1 BIRT\r\n2 DATE 3 MAR 2024\r\n"
           "0 @I2@ INDI\r\n1 NAME Bramble\r\n1 BIRT\r\n2 DATE 17 NOV 2023\r\n"
           "0 @I3@ INDI\r\n1 NAME Hazel\r\n1 BIRT\r\n2 DATE ABT OCT 2022\r\n0 TRLR\r\n";
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CMessageRecorder messages;
    CImportGedcomDlg dialog(db.Document(), nullptr);
    dialog.m_options.m_strFileName = path;
    // Starts from no chosen fields, so the birth dates can arrive only through the field added in
    // the dialog.
    dialog.m_options.m_importFields.RemoveAll();
    EXPECT_TRUE(dialog.m_bAutomaticMode) << "a GEDCOM import starts in automatic mode";
    // Both come before DoModal, since the handler below opens the field's dialog and needs an
    // entry already selected in its date format list.
    InstallFieldDialogs();
    BuildDateFormatLists();
    CString tag, format;
    WhenDialogShows([&](CDialog* open) {
        CListCtrlHelper available(&dialog.m_chooser.m_listAvail, nullptr);
        int dateRow = -1;
        // The row is found by the field number behind its item data, not by its text, so the
        // wording and order of the list do not matter. Rows without a field are passed over.
        for (int row = 0; row < available.GetCount(); ++row) {
            const auto* field = reinterpret_cast<const CImportLayoutField*>(available.GetItemData(row));
            if (field && field->m_nFieldId == animal_fields::kDateOfBirth) dateRow = row;
        }
        ASSERT_GE(dateRow, 0);
        available.Select(dateRow);
        // The handler for the inner dialog is set before Add is clicked, because that click opens
        // the dialog and comes back only once it has closed. The row must be selected by then too,
        // as Add works on the selection.
        WhenDialogShows([&](CDialog* fieldDialog) {
            CWnd* tagBox = fieldDialog->GetDlgItem(IDC_IMPORT_COLUMN);
            ASSERT_TRUE(tagBox);
            tagBox->SetFocus();
            QTest::keyClicks(tagBox->GetQWidget(), "BIRT|DATE");
            tagBox->GetWindowText(tag);
            auto* formats = static_cast<CComboBox*>(fieldDialog->GetDlgItem(IDC_IMPORT_DATE_FORMAT));
            ASSERT_GE(formats->GetCurSel(), 0);
            formats->GetLBText(formats->GetCurSel(), format);
            SaveShot(fieldDialog, "import_gedcom_date_tag");
            ClickButton(fieldDialog, IDOK);
            // If OK leaves the field's dialog up, for instance because it refused the entry,
            // Cancel closes it so that the outer dialog can go on and the checks report the
            // failure.
            if (fieldDialog->m_hWnd && fieldDialog->IsWindowVisible()) ClickButton(fieldDialog, IDCANCEL);
        });
        ClickButton(open, IDC_GEDCOM_ADD);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(std::string(tag), "BIRT|DATE");
    // A result of 0 from rfind with start 0 means that the entry begins with this format; more
    // text may follow it in the list.
    EXPECT_EQ(std::string(format).rfind("dd mon yyyy", 0), 0u) << format;
    struct Born
    {
        const char* name;
        int year, month, day;
    };
    // "3 MAR 2024" must give 2024, 3, 3. "ABT OCT 2022" must give 2022, 10, 0: the qualifier is
    // dropped and a day of 0 stands for the day the file leaves out.
    for (const Born& b :
         {Born{"Clover", 2024, 3, 3}, Born{"Bramble", 2023, 11, 17}, Born{"Hazel", 2022, 10, 0}}) {
        const int animal = db.Find(db.Animals(), kHerdAnimalName, b.name);
        ASSERT_GE(animal, 0) << b.name;
        CPartialDate date;
        db.Animals().GetRecord(animal)->GetFieldTripleOrDefault(date, animal_fields::kDateOfBirth,
                                                                CPartialDate(), CFieldType::kCurrentValues);
        EXPECT_EQ(std::tuple(date.m_nYear, date.m_nMonth, date.m_nDay), std::tuple(b.year, b.month, b.day))
            << b.name;
    }
}

// The animal names its breeder by text, and a contact record with the same name comes later in the
// file. Both must end as one contact, which Rex links to, with "Ann" taken out of "Mrs Ann
// Breeder" as the forenames.
TEST(StructuredImportDlg, AnXmlFileIsImportedFromTheDialogAndItsOptionsKept)
{
    CScratchFolder folder;
    const CString path = folder.Path("herd.xml");
    std::ofstream(path.ToUtf8(), std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n<vozu version='2' source='pellidor'><data>"
           "<t tid='1'><record><f fid='500'>Rex</f><g><f fid='630'>Mrs Ann Breeder</f></g></record></t>"
           "<t tid='2'><record><f fid='201'>Mrs Ann Breeder</f></record></t></data></vozu>\r\n";
    CImportDatabase db(false);
    CScriptedImportQuestions questions;
    CMessageRecorder messages;
    CImportRURODlg dialog(db.Document(), nullptr);
    dialog.m_options.m_strFileName = path;
    dialog.m_options.m_strDefaultCountry = "USA";
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "import_xml");
        EXPECT_TRUE(BrowsesForTheFile(open));
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    const int rex = db.Find(db.Animals(), kHerdAnimalName, "Rex");
    ASSERT_GE(rex, 0);
    const int ann = db.Link(db.Animals(), rex, animal_fields::kBreeder);
    // Asserted because the link is used as a row number in the contacts next.
    ASSERT_GE(ann, 0);
    EXPECT_EQ(db.Text(db.Contacts(), ann, contact_fields::kForenames), "Ann");
    EXPECT_EQ(db.Count(db.Contacts()), 1);

    CImportRURODlg again(db.Document(), nullptr);
    EXPECT_EQ(again.m_options.m_strFileName, path);
    EXPECT_EQ(again.m_options.m_strDefaultCountry, "USA");
    EXPECT_EQ(again.m_options.m_bImportContacts, 1);

    // The options dialog shows them, its country list filled, and gives back what is changed.
    std::unique_ptr<CImportOptionsDlg> options(again.CreateOptionsDialog());
    // The cast relies on the XML import dialog creating this type of options dialog. The options
    // are copied in before DoModal, and the changed values are read from the dialog's own copy
    // afterwards.
    auto& xmlOptions = static_cast<CImportRUROOptionsDlg&>(*options);
    xmlOptions.m_options.CopyFrom(again.m_options);
    CString country;
    int countries = 0;
    WhenDialogShows([&](CDialog* open) {
        auto* combo = static_cast<CComboBox*>(open->GetDlgItem(IDC_IMPORT_XML_DEFAULT_COUNTRY));
        ASSERT_NE(nullptr, combo);
        combo->GetWindowText(country);
        countries = combo->GetCount();
        // The box starts checked, as the value 1 above shows, so one click clears it and OK must
        // bring back 0.
        ClickButton(open, IDC_IMPORT_XML_CONTACTS);
        EXPECT_TRUE(ShowsTheBrowsePicture(open)) << "the lookup table's browse button";
        SaveShot(open, "import_xml_options");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, options->DoModal());
    EXPECT_EQ(country, "USA");
    // More than ten entries shows that the list was filled, not just given the current country.
    EXPECT_GT(countries, 10);
    EXPECT_EQ(xmlOptions.m_options.m_bImportContacts, 0);
}

} // namespace
