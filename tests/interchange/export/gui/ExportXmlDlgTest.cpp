// The Export XML dialog over a small herd: the file name it completes, the names it refuses, and a run
// that writes the file with the current animal and its contacts, remembers the choices and tells its
// caller how it ended.

#include "interchange/export/gui/ExportXmlDlg.h"

#include "platform/gui/Dialog.h"
#include "resources/xml_export.h"
#include "store/document/DatabaseSettings.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RegisterLinks.h"
#include "tests/interchange/export/ExportTestFiles.h"
#include "tests/interchange/export/gui/ControlState.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Counts the places where `part` starts. The search moves on by one character, so overlapping
// matches count as well: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Holds one contact and two animals, of which Bella links to the contact twice. As in the other
// herd fixtures, `db` has to be declared before `links`, which is built from its register table.
class ExportXmlDlgTest : public ::testing::Test
{
protected:
    ExportXmlDlgTest() : links(db.GetDocument().GetRegisterTable())
    {
        SetLinkedRecords(&links);
        // The files go into a subfolder with a dot in its name, to try the completing of
        // extensions. Clearing up therefore starts from the parent folder, which carries the
        // process id.
        folder =
            fs::temp_directory_path() / ("pellidor-xml-dialog-" + std::to_string(::getpid())) / "my.folder";
        fs::remove_all(folder.parent_path());
        fs::create_directories(folder);
        db.CreateStandardIndexes();
        db.GetDocument().BeginUpdate(0);
        CRecord* contact = Contacts().CreateRecord(nullptr, nullptr, 0, nullptr);
        contact->SetFieldText(kHerdContactSurname, "Lee");
        // The contact is made before the animals because its record number is what Bella's two
        // link fields hold.
        const int lee = contact->m_nRecordNumber;
        Contacts().CommitNewRecord(contact);
        for (const char* name : {"Rex", "Bella"}) {
            CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
            record->SetFieldText(kHerdAnimalName, name);
            // Bella's breeder is her owner too: one contact.
            if (name[0] == 'B') {
                record->SetFieldLink(kHerdAnimalBreeder, lee);
                record->SetFieldLink(kHerdAnimalOwner, lee);
            }
            // Overwritten for each animal, so Bella, the last, is the current one that the
            // single-record export writes.
            current = record->m_nRecordNumber;
            Animals().CommitNewRecord(record);
        }
        for (int n = 0; n < Animals().GetIndexCount() && !index; ++n)
            index = dynamic_cast<CRecordIndex*>(Animals().GetIndex(n));
    }
    ~ExportXmlDlgTest() override
    {
        SetLinkedRecords(nullptr);
        fs::remove_all(folder.parent_path());
    }

    CRegister& Animals() { return db.GetRegister(kHerdAnimals); }
    CRegister& Contacts() { return db.GetRegister(kHerdContacts); }

    // The scope decides which animals are exported: the current one or the whole register. The
    // action must close the dialog for this to return.
    INT_PTR Run(int scope, const std::function<void(CDialog*)>& action)
    {
        WhenDialogShows(action);
        CExportRURODlg dialog(nullptr, index, current, scope);
        return dialog.DoModal();
    }

    CMessageRecorder messages;
    CHerdDatabase db;
    CRegisterLinks links;
    fs::path folder;
    CRecordIndex* index = nullptr;
    int current = -1;
};

TEST_F(ExportXmlDlgTest, TheCurrentAnimalWithItsContactOnceUnderANameGivenItsExtension)
{
    // The "." of the folder is no extension of the file.
    const std::string typed = (folder / "herd").string();
    EXPECT_EQ(IDOK, Run(CRecordIterator::kSelectedRecord, [&](CDialog* dialog) {
                  EXPECT_TRUE(Enabled(dialog, IDC_XML_DESCRIPTION));
                  EXPECT_EQ(BST_CHECKED, dialog->IsDlgButtonChecked(IDC_XML_CONTACTS));
                  EXPECT_EQ(BST_UNCHECKED, dialog->IsDlgButtonChecked(IDC_XML_USER_FIELDS));
                  dialog->SetDlgItemText(IDC_XML_FILE, CString::FromUtf8(typed));
                  // The blanks around the text are trimmed. The apostrophe is there because the
                  // attribute is quoted with apostrophes, so it has to be written as an escape.
                  dialog->SetDlgItemText(IDC_XML_DESCRIPTION, "  Bella's line  ");
                  SaveShot(dialog, "export_xml");
                  ClickButton(dialog, IDOK);
              }));
    const std::string file = ReadExportFile(folder / "herd.xml");
    EXPECT_NE(std::string::npos, file.find("description='Bella&#039;s line'>"));
    // A single name field means that Rex was left out; the next check shows that the one written
    // is Bella's.
    EXPECT_EQ(1u, Count(file, "<f fid='500'>"));
    EXPECT_NE(std::string::npos, file.find("<f fid='500'>Bella</f>"));
    // Bella and her contact make two records. Writing the contact once for the breeder link and
    // once for the owner link would make three.
    EXPECT_EQ(2u, Count(file, "<record>"));

    auto* settings = dynamic_cast<CDatabaseSettings*>(db.GetDocument().GetSettings());
    ASSERT_NE(nullptr, settings);
    CXmlExportSettings remembered;
    remembered.FromText(settings->GetRecentText(RecentText::XmlExport));
    // The completed name is remembered, ending in ".xml", not the name as typed.
    EXPECT_EQ(CString::FromUtf8((folder / "herd.xml").string()), remembered.m_strFile);
    // What is remembered is the trimmed text with a plain apostrophe; the escape belongs to the
    // XML file only.
    EXPECT_EQ(CString("Bella's line"), remembered.m_strDescription);
}

TEST_F(ExportXmlDlgTest, AnEmptyNameIsRefusedAndTheDialogStaysOpen)
{
    bool refused = false;
    EXPECT_EQ(IDCANCEL, Run(CRecordIterator::kAllInRegister, [&](CDialog* dialog) {
                  // Blanks alone count as no name.
                  dialog->SetDlgItemText(IDC_XML_FILE, "   ");
                  refused = dialog->UpdateData(TRUE) == FALSE;
                  ClickButton(dialog, IDCANCEL);
              }));
    EXPECT_TRUE(refused);
    ASSERT_FALSE(messages.Texts().empty());
    EXPECT_NE(std::string::npos, std::string(messages.Texts().back()).find("must be given"))
        << messages.Texts().back();
    // A refused name must not leave a file behind in the folder.
    EXPECT_EQ(0u, CountExportFiles(folder));
}

TEST_F(ExportXmlDlgTest, AFailedRunClosesTheDialogAsFailed)
{
    // A file where the file's folder should be cannot hold the new file.
    {
        // The unnamed stream is closed at the end of the statement, so "blocked" exists as an
        // ordinary file before the dialog runs.
        std::ofstream(folder / "blocked") << "x";
    }
    const std::string target = (folder / "blocked" / "herd.xml").string();
    // The action clicks only OK: a failed run has to close the dialog by itself, with a result of
    // its own for the caller.
    const INT_PTR result = Run(CRecordIterator::kAllInRegister, [&](CDialog* dialog) {
        dialog->SetDlgItemText(IDC_XML_FILE, CString::FromUtf8(target));
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(CExportRURODlg::kExportFailed, result);
    EXPECT_FALSE(fs::exists(target));
    // The one file counted is "blocked" itself, so the failed run left nothing half written.
    EXPECT_EQ(1u, CountExportFiles(folder));
}

} // namespace
