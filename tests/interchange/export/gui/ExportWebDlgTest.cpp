// The Export Web Database dialog over a small herd: the controls each choice enables, the values Export
// refuses, and a run that writes the files, remembers the choices and tells its caller how it ended.

#include "interchange/export/gui/ExportWebDlg.h"

#include "platform/gui/Dialog.h"
#include "tests/interchange/export/gui/ControlState.h"
#include "resources/web_export.h"
#include "store/document/DatabaseSettings.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/RegisterLinks.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdDatabase.h"
#include "store/records/Record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Holds a herd of two animals, an index over them and a folder for the output. `links` is built
// from the register table of `db`, so `db` must stay declared before it: members are built in that
// order and destroyed in reverse.
class ExportWebDlgTest : public ::testing::Test
{
protected:
    ExportWebDlgTest() : links(db.GetDocument().GetRegisterTable())
    {
        SetLinkedRecords(&links);
        // The process id keeps test runs side by side out of each other's folders; the removal
        // that follows clears what an earlier process with the same id may have left.
        folder = fs::temp_directory_path() / ("pellidor-web-dialog-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        db.CreateStandardIndexes();
        db.GetDocument().BeginUpdate(0);
        for (const char* name : {"Rex", "Bella"}) {
            CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
            record->SetFieldText(kHerdAnimalName, name);
            record->SetFieldFlag(kHerdAnimalMale, name[0] == 'R');
            // The number is taken before the commit, after which the record is not touched again.
            // The last animal wins, so Bella is the current one.
            current = record->m_nRecordNumber;
            Animals().CommitNewRecord(record);
        }
        // Stops at the first index that is a CRecordIndex; `index` stays null if the register has
        // none.
        for (int n = 0; n < Animals().GetIndexCount() && !index; ++n)
            index = dynamic_cast<CRecordIndex*>(Animals().GetIndex(n));
    }
    ~ExportWebDlgTest() override
    {
        // The linked records were set to the address of a member, so they are cleared before that
        // member is destroyed.
        SetLinkedRecords(nullptr);
        fs::remove_all(folder);
    }

    CRegister& Animals() { return db.GetRegister(kHerdAnimals); }

    // Opens the dialog over all animals and returns what DoModal gives, which tells a finished
    // export from a cancelled one. The action must close the dialog, or this does not return.
    INT_PTR Run(const std::function<void(CDialog*)>& action)
    {
        WhenDialogShows(action);
        CExportWebDlg dialog(nullptr, index, current, CRecordIterator::kAllInRegister);
        return dialog.DoModal();
    }

    CMessageRecorder messages;
    CHerdDatabase db;
    CRegisterLinks links;
    fs::path folder;
    CRecordIndex* index = nullptr;
    int current = -1;
};

// Takes the enabled state after each step of one session, so every expected state builds on the
// clicks before it.
TEST_F(ExportWebDlgTest, EachChoiceEnablesWhatDependsOnIt)
{
    struct State
    {
        bool missingParents, keywordAccents, custom, name, pictureNumber, prefix, otherUrl;
        bool operator==(const State&) const = default;
    };
    // Reads straight after the clicks with no idle update, so the dialog has to enable its
    // controls while it handles each click.
    const auto read = [](CDialog* dialog) {
        return State{Enabled(dialog, IDC_WEB_MISSING_PARENTS), Enabled(dialog, IDC_WEB_ACCENTS_KEYWORDS),
                     Enabled(dialog, IDC_WEB_CUSTOM_STRING),   Enabled(dialog, IDC_WEB_NAME),
                     Enabled(dialog, IDC_WEB_PICTURE_NUMBER),  Enabled(dialog, IDC_WEB_URL_PREFIX),
                     Enabled(dialog, IDC_WEB_OTHER_URL_TEXT)};
    };
    std::vector<State> states;
    CString siteNote;
    EXPECT_EQ(IDCANCEL, Run([&](CDialog* dialog) {
                  states.push_back(read(dialog));
                  dialog->GetDlgItemText(IDC_WEB_SITE_NOTE, siteNote);
                  SaveShot(dialog, "export_web");
                  ClickButton(dialog, IDC_WEB_BREEDINGS);
                  ClickButton(dialog, IDC_WEB_KEYWORDS);
                  ClickButton(dialog, IDC_WEB_USE_URL_PREFIX);
                  states.push_back(read(dialog));
                  ClickButton(dialog, IDC_WEB_OTHER_URL);
                  states.push_back(read(dialog));
                  ClickButton(dialog, IDC_WEB_USE_CUSTOM_STRING);
                  states.push_back(read(dialog));
                  ClickButton(dialog, IDCANCEL);
              }));
    ASSERT_EQ(4u, states.size());
    EXPECT_TRUE((states[0] == State{true, true, false, true, true, false, false}));
    // The breedings click turns off the missing parents, the keywords click turns off their
    // accents, and choosing the URL prefix opens its edit.
    EXPECT_TRUE((states[1] == State{false, false, false, true, true, true, false}));
    // The other URL takes the place of the prefix: the prefix edit and the picture number go off
    // and the other URL's text comes on.
    EXPECT_TRUE((states[2] == State{false, false, false, true, false, false, true}));
    // A custom string replaces the name and the picture choices together, so the name, the picture
    // number and both URL edits are off.
    EXPECT_TRUE((states[3] == State{false, false, true, false, false, false, false}));
    // The files are no web page: the dialog says what they are for.
    EXPECT_EQ(siteNote.Find("writes no web page"), siteNote.Find(' ') + 1) << siteNote.ToUtf8();
}

TEST_F(ExportWebDlgTest, ExportRefusesAnEmptyNameTemplateOrAPictureNumberOutsideOneToFour)
{
    const std::string file = (folder / "herd.dbw").string();
    struct Case
    {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {IDC_WEB_NAME, "  ", "Please enter between 1 and 32767 characters."},
        {IDC_WEB_PICTURE_NUMBER, "5", "Please enter an integer between 1 and 4."},
    };
    for (const Case& c : cases) {
        const size_t shown = messages.Texts().size();
        bool refused = false;
        EXPECT_EQ(IDCANCEL, Run([&](CDialog* dialog) {
                      // A usable file name is given in each case, so the value under test is the
                      // only one that can be refused.
                      dialog->SetDlgItemText(IDC_WEB_FILE, CString::FromUtf8(file));
                      dialog->SetDlgItemText(c.id, c.text);
                      // Runs the dialog's checks alone, without starting an export; Cancel then
                      // closes the dialog.
                      refused = dialog->UpdateData(TRUE) == FALSE;
                      ClickButton(dialog, IDCANCEL);
                  }));
        EXPECT_TRUE(refused) << c.text;
        ASSERT_EQ(shown + 1, messages.Texts().size());
        EXPECT_EQ(0u, messages.Texts().back().find(c.message)) << messages.Texts().back();
    }
    // Neither refused case may have created the file.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ExportWebDlgTest, ExportWritesTheFilesAndRemembersTheChoices)
{
    const std::string file = (folder / "herd.dbw").string();
    EXPECT_EQ(IDOK, Run([&](CDialog* dialog) {
                  dialog->SetDlgItemText(IDC_WEB_FILE, CString::FromUtf8(file));
                  ClickButton(dialog, IDC_WEB_WINDOWS);
                  ClickButton(dialog, IDOK);
              }));
    // One run writes five files that share the base name "herd" and differ in their extension.
    for (const char* extension : {"dbw", "ixw", "brw", "bxw", "kxw"})
        EXPECT_TRUE(fs::exists(folder / (std::string("herd.") + extension))) << extension;
    auto* settings = dynamic_cast<CDatabaseSettings*>(db.GetDocument().GetSettings());
    if (settings) {
        CWebExportSettings remembered;
        // The choices are kept as text, so reading them into fresh settings checks both that they
        // were stored and that the text can be read back.
        remembered.FromText(settings->GetRecentText(RecentText::WebDatabaseExport));
        EXPECT_EQ(CString::FromUtf8(file), remembered.m_strFile);
        EXPECT_EQ(CWebExportSettings::kWindows, remembered.m_nPlatform);
    }
}

} // namespace
