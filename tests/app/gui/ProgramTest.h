#pragma once
// The whole program started in the test's process: the seams start-up installs, settings and lookup
// databases in a folder of the case's own, a single-instance name of the process's own, New's
// sample-data question answered No and every option of a first use's standard set taken.

#include "app/gui/MainFrame.h"
#include "app/gui/PellidorApp.h"
#include "app/gui/ProgramSeams.h"
#include "app/gui/RecordTypeBar.h"
#include "app/gui/TipDlg.h"
#include "lookupfiles/StandardRecordSet.h"
#include "persist/CmdUIRecorder.h"
#include "persist/RegistryKey.h"
#include "platform/base/Registry.h"
#include "platform/base/String.h"
#include "platform/gui/IdleLoop.h"
#include "platform/gui/PropertySheet.h"
#include "store/document/DatabaseDocument.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/recordview/RecordListView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The desktop's files go to the case's own folder, not the user's.
        ::setenv("XDG_DATA_HOME", m_files.Path("share").ToUtf8().c_str(), 1);
        ::setenv("XDG_STATE_HOME", m_files.Path("state").ToUtf8().c_str(), 1);
        ::unsetenv("PELLIDOR_DATA_HOME");
        m_savedOptionChooser = CStandardRecordSet::SetOptionChooser(TakeEveryOption);
        s_optionCaptions.clear();
        m_savedPath = GetRegistryRootPath();
        m_savedKey = GetRegistryRootKey();
        InstallProgramSeams();
        // Installed by the seams, so taken again after them.
        CStandardRecordSet::SetOptionChooser(TakeEveryOption);
        m_savedQuestion = CDatabaseDocument::SetSampleDataQuestion([] { return FALSE; });
        // A name of the process's own: test runs of other trees on this machine claim theirs at once.
        CString instanceName;
        instanceName.Format("pellidor-program-test-%d", int(::getpid()));
        m_app.SetInstanceName(instanceName);
        s_prompts.clear();
        s_texts.clear();
        SetMessageBoxEntryPoint(RecordPrompt);
        // The tip a start-up shows is closed as soon as it shows.
        ResetTipsForTests();
        m_tipsShown = 0;
        m_tipWatch = WhileDialogsShow(
            [this](CDialog* dialog) {
                if (dynamic_cast<CTipDlg*>(dialog)) {
                    ++m_tipsShown;
                    ClickButton(dialog, IDOK);
                }
                return true;
            },
            60000);
    }
    void TearDown() override
    {
        *m_tipWatch = true;
        if (CMainFrame* frame = m_app.GetMainFrame(); frame && frame->m_hWnd) frame->DestroyWindow();
        m_app.ExitInstance();
        // The main window's end asks the message loop to quit; the program's loop would take that
        // request as it ends, and no test runs it, so it is taken here before it ends the next dialog.
        AfxTakeQuit();
        CDatabaseDocument::SetSampleDataQuestion(m_savedQuestion);
        SetRegistryRoot(m_savedPath, m_savedKey);
        CStandardRecordSet::SetOptionChooser(m_savedOptionChooser);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_STATE_HOME");
        SetMessageBoxEntryPoint(nullptr);
    }
    // The program started on a generated herd of `animals` saved as `name` in the case's folder.
    // The program is started first, so that the herd is made with the program's terms in force.
    void StartOnHerd(LPCTSTR name, int animals, int seed)
    {
        const CString path = m_files.Path(name);
        ASSERT_TRUE(m_app.InitInstance());
        {
            CHerdDatabase herd;
            GenerateHerd(herd, CHerdOptions{animals, std::uint32_t(seed)});
            herd.Save(path);
        }
        ASSERT_TRUE(m_app.OpenDatabase(path));
    }
    CMainFrame& Frame() { return *m_app.GetMainFrame(); }
    CDatabaseDocument& Document() { return *m_app.GetDocument(); }
    void Command(UINT id) { Frame().SendMessage(WM_COMMAND, id); }
    // Whether the menus and toolbars show the command enabled now: its update asked of the window as
    // the menu asks it.
    BOOL Enabled(UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        state.DoUpdate(&Frame(), TRUE);
        return state.m_bEnabled;
    }
    // The record list in front.
    CRecordListView& ShownList()
    {
        auto* view = DYNAMIC_DOWNCAST(CRecordListView, Frame().GetRecordTypeBar()->GetCurrentPageWnd());
        EXPECT_NE(view, nullptr);
        return *view;
    }
    CString Caption() const
    {
        CString caption;
        m_app.GetMainFrame()->GetWindowText(caption);
        return caption;
    }

    // Runs a command that opens an entry window, acts on its sheet once it shows and presses OK (or
    // Cancel); the record list's current record afterwards.
    int Enter(UINT command, const std::function<void(CPropertySheet&)>& fill, int button = IDOK)
    {
        bool shown = false;
        WhenDialogShows([&](CDialog* dialog) {
            auto* sheet = dynamic_cast<CPropertySheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            shown = true;
            fill(*sheet);
            ClickButton(sheet, button);
            // A refused OK leaves the sheet open: the test fails, and Cancel ends it.
            if (sheet->m_hWnd && sheet->IsWindowVisible()) {
                std::string told;
                for (const CString& prompt : s_prompts)
                    told += std::string(prompt) + "; ";
                ADD_FAILURE() << "the entry window stayed open; prompts: " << told;
                ClickButton(sheet, IDCANCEL);
            }
        });
        Command(command);
        EXPECT_TRUE(shown);
        PumpPending();
        return ShownList().GetCurrentRecordNumber();
    }

    // The prompts of the message boxes shown, each answered No.
    static inline std::vector<CString> s_prompts;
    // Their texts.
    static inline std::vector<CString> s_texts;
    // Whether the main window was up and shown as each was.
    static inline std::vector<bool> s_framesShown;
    // The captions of the first use's option dialogs.
    static inline std::vector<CString> s_optionCaptions;

    CTempSettingsFolder m_folder;
    CScratchFolder m_files;
    CPellidorApp m_app;
    // The tips shown at start-up, each closed at once.
    int m_tipsShown = 0;

private:
    static int RecordPrompt(LPCTSTR text, LPCTSTR, UINT, UINT, UINT, UINT, LPCTSTR prompt)
    {
        s_texts.emplace_back(text ? text : "");
        s_prompts.emplace_back(prompt ? prompt : "");
        const CWnd* frame = AfxGetMainWnd();
        s_framesShown.push_back(frame && frame->m_hWnd && (frame->GetStyle() & WS_VISIBLE) != 0);
        return IDNO;
    }
    static BOOL TakeEveryOption(const CString& caption, const CString&, const CStringArray& entries,
                                std::vector<int>& chosen)
    {
        s_optionCaptions.push_back(caption);
        for (int i = 0; i < int(entries.GetSize()); ++i)
            chosen.push_back(i);
        return TRUE;
    }

    std::shared_ptr<bool> m_tipWatch;
    CString m_savedPath;
    HKEY m_savedKey = nullptr;
    CDatabaseDocument::SampleDataQuestion m_savedQuestion;
    CStandardRecordSet::OptionChooser m_savedOptionChooser;
};
