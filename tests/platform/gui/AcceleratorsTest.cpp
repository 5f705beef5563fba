#include "tests/support/GuiTestSupport.h"

#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScriptBlob.h"

#include "platform/base/Resource.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Edit.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/WinApp.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the commands it receives, with the high word of wParam (1 from an accelerator).
class CAccelLogFrame : public CFrameWnd
{
public:
    std::vector<std::pair<UINT, UINT>>* m_commands = nullptr;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(DWORD(wParam)) >= 40000) {
            m_commands->emplace_back(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)));
            return TRUE;
        }
        return CFrameWnd::OnCommand(wParam, lParam);
    }
};

std::vector<unsigned char> AcceleratorResources()
{
    const std::string script = "2960 ACCELERATORS\nBEGIN\n"
                               "    \"N\", 40001, VIRTKEY, CONTROL, NOINVERT\n"
                               "    0x74, 40002, VIRTKEY, NOINVERT\n"
                               "    \"q\", 40003\n"
                               "    \"A\", 40004, VIRTKEY, CONTROL\n"
                               "    \"V\", 40005, VIRTKEY, CONTROL\n"
                               "    0x24, 40006, VIRTKEY\n"
                               "    0x2E, 40007, VIRTKEY\n"
                               "END\n";
    return CompileScriptToBlob(script);
}

TEST(FrameAccelerators, KeysInAnyOfTheFramesWindowsBecomeItsCommands)
{
    const std::vector<unsigned char> blob = AcceleratorResources();
    const CResourceModule module(blob.data(), blob.size());
    std::vector<std::pair<UINT, UINT>> commands;
    auto* frame = new CAccelLogFrame;
    frame->m_commands = &commands;
    ASSERT_TRUE(frame->Create(nullptr, "Frame"));
    EXPECT_FALSE(frame->LoadAccelTable(MAKEINTRESOURCE(2961), module.GetHandle()));
    ASSERT_TRUE(frame->LoadAccelTable(MAKEINTRESOURCE(2960), module.GetHandle()));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), frame, 100));
    // Keys go to the edit as to the focus window.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(edit.GetQWidget(), key, modifiers);
    };

    press(Qt::Key_N, Qt::ControlModifier);
    press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); // not exactly the entry's keys
    press(Qt::Key_F5);
    press(Qt::Key_Q); // a character entry takes the character it types
    press(Qt::Key_N);
    const std::vector<std::pair<UINT, UINT>> expected{{40001, 1}, {40002, 1}, {40003, 1}};
    EXPECT_EQ(commands, expected);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "n");

    // A table that is gone translates nothing.
    DestroyAcceleratorTable(frame->m_hAccelTable);
    MSG msg{edit.m_hWnd, WM_CHAR, 'q', 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateAccelerator(frame->m_hWnd, frame->m_hAccelTable, &msg));
    frame->m_hAccelTable = nullptr;
    frame->DestroyWindow();
}

// The main window's keys reach it from a modeless window of its own, but not from a modal dialog, where
// they would act behind the dialog.
TEST(FrameAccelerators, AModelessWindowLendsTheMainWindowItsKeysAndAModalDialogDoesNot)
{
    const std::vector<unsigned char> blob = AcceleratorResources();
    const CResourceModule module(blob.data(), blob.size());
    std::vector<std::pair<UINT, UINT>> commands;
    CWinApp app;
    auto* frame = new CAccelLogFrame;
    frame->m_commands = &commands;
    ASSERT_TRUE(frame->Create(nullptr, "Frame"));
    ASSERT_TRUE(frame->LoadAccelTable(MAKEINTRESOURCE(2960), module.GetHandle()));
    app.m_pMainWnd = frame;
    constexpr UINT kEditId = 100;
    const CDialogTemplate withEdit = MakeTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE, 120, 40, "Keys",
                                                  {TemplateItem(0x81, kEditId, WS_BORDER, 5, 5, 100, 14)});
    const auto pressCtrlN = [](CDialog& dialog) {
        QTest::keyClick(dialog.GetDlgItem(kEditId)->GetQWidget(), Qt::Key_N, Qt::ControlModifier);
    };

    CDialog modeless;
    ASSERT_TRUE(modeless.CreateIndirect(withEdit, frame));
    pressCtrlN(modeless);
    EXPECT_EQ(commands, (std::vector<std::pair<UINT, UINT>>{{40001, 1}}));
    modeless.DestroyWindow();

    commands.clear();
    CDialog modal;
    ASSERT_TRUE(modal.InitModalIndirect(withEdit, frame));
    WhenDialogShows([&](CDialog* shown) {
        pressCtrlN(*shown);
        shown->EndDialog(IDCANCEL);
    });
    modal.DoModal();
    EXPECT_TRUE(commands.empty());

    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
}

// A window of Qt's own (a file chooser, say) standing on a window of the frame takes every key typed into
// it: none is the frame's command, and the character entry's key types its character.
TEST(FrameAccelerators, AWindowOfQtsOwnOverTheFramesWindowKeepsItsKeys)
{
    const std::vector<unsigned char> blob = AcceleratorResources();
    const CResourceModule module(blob.data(), blob.size());
    std::vector<std::pair<UINT, UINT>> commands;
    CWinApp app;
    auto* frame = new CAccelLogFrame;
    frame->m_commands = &commands;
    ASSERT_TRUE(frame->Create(nullptr, "Frame"));
    ASSERT_TRUE(frame->LoadAccelTable(MAKEINTRESOURCE(2960), module.GetHandle()));
    app.m_pMainWnd = frame;
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 80), frame, 1));
    QDialog chooser(view.GetQWidget());
    auto* name = new QLineEdit(&chooser);
    chooser.show();

    QTest::keyClick(name, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Q);
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(name->text(), "q");

    chooser.hide();
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
}

// The keys a text box edits with stay in it, in a single-line and a multi-line edit and in a combo box's
// edit: Ctrl+A selects the text there, Delete deletes a character. A read-only box lends the frame the
// keys it cannot edit with; a window that is no text box lends it every key.
TEST(FrameAccelerators, ATextBoxKeepsTheKeysItEditsWith)
{
    const std::vector<unsigned char> blob = AcceleratorResources();
    const CResourceModule module(blob.data(), blob.size());
    std::vector<std::pair<UINT, UINT>> commands;
    auto* frame = new CAccelLogFrame;
    frame->m_commands = &commands;
    ASSERT_TRUE(frame->Create(nullptr, "Frame"));
    ASSERT_TRUE(frame->LoadAccelTable(MAKEINTRESOURCE(2960), module.GetHandle()));
    CEdit line, notes, shown;
    ASSERT_TRUE(line.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), frame, 100));
    ASSERT_TRUE(notes.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 20, 100, 60), frame, 101));
    ASSERT_TRUE(shown.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(0, 60, 100, 80), frame, 102));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(0, 80, 100, 180), frame, 103));
    CWnd view;
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(100, 0, 200, 80), frame, 1));
    for (CWnd* box : {static_cast<CWnd*>(&line), static_cast<CWnd*>(&notes), static_cast<CWnd*>(&shown),
                      static_cast<CWnd*>(&combo)})
        box->SetWindowText("Amber");

    struct
    {
        CWnd* target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        UINT command; // 0: the box keeps the key
    } cases[] = {
        {&line, Qt::Key_A, Qt::ControlModifier, 0},      {&line, Qt::Key_V, Qt::ControlModifier, 0},
        {&line, Qt::Key_Home, Qt::NoModifier, 0},        {&line, Qt::Key_Delete, Qt::NoModifier, 0},
        {&notes, Qt::Key_A, Qt::ControlModifier, 0},     {&notes, Qt::Key_Delete, Qt::NoModifier, 0},
        {&combo, Qt::Key_A, Qt::ControlModifier, 0},     {&combo, Qt::Key_Home, Qt::NoModifier, 0},
        {&shown, Qt::Key_A, Qt::ControlModifier, 0},     {&shown, Qt::Key_V, Qt::ControlModifier, 40005},
        {&shown, Qt::Key_Delete, Qt::NoModifier, 40007}, {&view, Qt::Key_A, Qt::ControlModifier, 40004},
        {&view, Qt::Key_Home, Qt::NoModifier, 40006},    {&view, Qt::Key_Delete, Qt::NoModifier, 40007},
    };
    for (const auto& c : cases) {
        commands.clear();
        QWidget* widget = c.target->GetQWidget();
        if (auto* edit = qobject_cast<QComboBox*>(widget)) widget = edit->lineEdit();
        QTest::keyClick(widget, c.key, c.modifiers);
        const std::vector<std::pair<UINT, UINT>> expected =
            c.command ? std::vector<std::pair<UINT, UINT>>{{c.command, 1}}
                      : std::vector<std::pair<UINT, UINT>>{};
        EXPECT_EQ(commands, expected) << c.target->GetDlgCtrlID() << " " << c.key;
    }
    // Ctrl+A selected the whole text, so that what is typed next replaces it.
    QTest::keyClick(line.GetQWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(line.GetQWidget(), "Bramble");
    CString text;
    line.GetWindowText(text);
    EXPECT_EQ(text, "Bramble");
    frame->DestroyWindow();
}

} // namespace
