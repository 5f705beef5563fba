// The database document's seams filled with the program's dialogs.

#include "store/document/dialogs/DatabaseDialogsInstall.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/Messages.h"
#include "resources/asks.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseRepair.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/files/FileDialogWatch.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DatabaseDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each setter returns the handler it replaces, so passing null clears the seam and hands
        // back what TearDown has to restore. The seams are cleared before the install call, so a
        // test can only meet the handlers which that call puts in.
        m_previousQuestion = CDatabaseDocument::SetSampleDataQuestion(nullptr);
        m_previousPrompt = CDocument::SetSavePrompt(nullptr);
        m_previousViewer = SetRepairLogViewer(nullptr);
        InstallDatabaseDialogs();
    }
    void TearDown() override
    {
        CDatabaseDocument::SetSampleDataQuestion(m_previousQuestion);
        CDocument::SetSavePrompt(m_previousPrompt);
        SetRepairLogViewer(m_previousViewer);
    }

    CDatabaseDocument::SampleDataQuestion m_previousQuestion;
    CDocument::SavePrompt m_previousPrompt;
    CRepairLogViewer m_previousViewer;
};

} // namespace

TEST_F(DatabaseDialogs, RepairLogIsTheErrorListUnderItsTitle)
{
    // The viewer is read by taking it out and putting the same one straight back, as the setter is
    // what returns it. The assertion then stops the test before an empty viewer could be called.
    const CRepairLogViewer viewer = SetRepairLogViewer(nullptr);
    SetRepairLogViewer(viewer);
    ASSERT_TRUE(viewer);
    CStringArray lines;
    lines.Add("EAnimals register: record 12(Hazelnut Twist) damaged - removed");
    lines.Add("EMatings: record 3(Mating 3) had invalid Sire link - cleared");
    lines.Add("EAnimals: 2 invalid tag(s) seen; fixed");
    CString caption;
    // The reaction has to be in place before the viewer runs, because the viewer returns only once
    // its dialog is closed. The click on OK is what ends it, and the caption is copied out while
    // the window still exists.
    WhenDialogShows([&caption](CDialog* shown) {
        shown->GetWindowText(caption);
        SaveShot(shown, "database_repair_log");
        ClickButton(shown, IDOK);
    });
    viewer(lines, "Database Repair Log", 20);
    EXPECT_EQ(CString("Database Repair Log"), caption);
}

TEST_F(DatabaseDialogs, NewAsksTheSampleDataQuestionOfDialog410)
{
    CDatabaseDocument doc;
    CString prompt;
    WhenDialogShows([&prompt](CDialog* shown) {
        prompt = ControlText(shown, IDC_CHOICE_RADIO_PROMPT);
        // The question is cancelled here, yet OnNewDocument must still return TRUE: declining the
        // sample data does not stop the new document.
        ClickButton(shown, IDCANCEL);
    });
    EXPECT_TRUE(doc.OnNewDocument());
    // Find gives 0 only for a match at the very start and -1 for none, so this checks how the
    // prompt begins and leaves the rest open.
    EXPECT_EQ(0, prompt.Find("Would you like "));
}

TEST_F(DatabaseDialogs, SaveWithoutAPathAsksThroughTheFileDialogForDatabases)
{
    const CScratchFolder folder;
    const std::string target = (folder / "herd.cav").string();
    QString title;
    QStringList filters;
    WhenFileDialogShows([&](QFileDialog* shown) {
        title = shown->windowTitle();
        filters = shown->nameFilters();
        shown->selectFile(QString::fromStdString(target));
        // QFileDialog declares accept as protected, while QDialog has it public. The call through
        // the base is still virtual, so the file dialog's own accept runs.
        static_cast<QDialog*>(shown)->accept();
    });
    // A fresh document has no path, which is why DoFileSave has to ask. It is declared after the
    // folder, so it is destroyed before the folder object that its file lies in.
    CDatabaseDocument doc;
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ("Save", title);
    // Fatal on purpose, because front() on an empty list is undefined.
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.front().contains("*.")) << filters.front().toStdString();
    EXPECT_EQ(CString::FromUtf8(target), doc.GetPathName());
    EXPECT_TRUE(std::filesystem::exists(target));
}
