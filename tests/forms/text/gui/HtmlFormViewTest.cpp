// The HTML form view: the record's HTML text shown through the chosen HTML form, its values escaped, its
// kind in the status bar, Copy, Save As and HTML Preview only over a laid-out text, Form Properties never.

#include "forms/text/gui/HtmlFormView.h"

#include "forms/model/HtmlFormTemplate.h"
#include "persist/ClipboardText.h"
#include "persist/TempFileName.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/Menu.h"
#include "resources/form_views.h"
#include "store/records/Record.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FormType.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/files/FileDialogWatch.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/dialogs/DialogUiServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CRecordIndex* const kHtmlShownList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));

class CHtmlEnabledState : public CCmdUI
{
public:
    void Enable(BOOL on) override { m_on = on; }
    BOOL m_on = -1;
};

class CHtmlMenuProbeView : public CHtmlFormView
{
public:
    using CHtmlFormView::AddContextMenuItems;
};

// Records what would be opened instead of opening it.
class CPreviewOpenRecorder : public CDialogUiServices
{
public:
    CPreviewOpenRecorder() { SetUiServices(this); }
    ~CPreviewOpenRecorder() override { SetUiServices(nullptr); }
    int OpenWithDesktop(LPCTSTR target, BOOL) override
    {
        m_opened.push_back(target);
        return kOpenSucceeded;
    }
    std::vector<std::string> m_opened;
};

class HtmlFormView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, TestRegisterSchema());
        FillTestRegister(m_register, 3);
        m_register.GetRecord(2)->SetFieldText(kTestText, "<script>x");
        CHtmlFormTemplate form;
        form.m_strMarkup = "\\<p><Name>\\</p>\r\n\r\n\\<i>end\\</i>";
        m_register.GetFormListType(kFormKindHtml).SetItem("Web", form.ToText(), 43);
        m_view = new CHtmlFormView;
        ASSERT_TRUE(m_frame.MakeView(m_view, nullptr, CRect(0, 0, 500, 400)));
        m_view->SendMessage(WM_INITIALUPDATE);
    }

    BOOL Enabled(UINT id)
    {
        CHtmlEnabledState state;
        state.m_nID = id;
        m_view->OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
        return state.m_on;
    }

    CRegisterTable m_table;
    CRegister m_register;
    CViewTestFrame m_frame;
    CHtmlFormView* m_view = nullptr;
};

TEST_F(HtmlFormView, ShowsTheRecordsEscapedHtmlAndOffersItOnceLaidOut)
{
    ASSERT_TRUE(m_view->m_wndForm.m_hWnd);
    const UINT textCommands[] = {ID_FORM_COPY, ID_FORM_SAVE_AS, ID_FORM_HTML_PREVIEW};
    for (const UINT id : textCommands)
        EXPECT_FALSE(Enabled(id)) << id; // no record yet

    m_view->SetRecord(&m_register, kHtmlShownList, 2);
    EXPECT_EQ(m_view->m_displayedFormName, "Web");
    EXPECT_EQ(m_view->m_wndStatusBar.GetText(0), "HTML");
    EXPECT_FALSE(Enabled(ID_FORM_COPY)); // nothing laid out until the window paints

    CClientDC dc(&m_view->m_wndForm);
    ASSERT_TRUE(m_view->m_wndForm.LayOut(dc));
    for (const UINT id : textCommands)
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(ID_FORM_PROPERTIES)); // an HTML view has no form properties to show

    m_view->SendMessage(WM_COMMAND, ID_FORM_COPY, 0);
    CString copied;
    ASSERT_TRUE(GetClipboardText(copied));
    EXPECT_EQ(copied, "<p>&lt;script&gt;x</p>\r\n\r\n<i>end</i>");
    EXPECT_TRUE(m_view->m_wndForm.GetShownTitle().IsEmpty());
}

TEST_F(HtmlFormView, PreviewWritesTheLinesAsAPageAndOpensIt)
{
    if (GetTempFolder().IsEmpty()) InitTempFolder();
    m_view->SetRecord(&m_register, kHtmlShownList, 1);
    CClientDC dc(&m_view->m_wndForm);
    ASSERT_TRUE(m_view->m_wndForm.LayOut(dc));
    CPreviewOpenRecorder recorder;
    m_view->SendMessage(WM_COMMAND, ID_FORM_HTML_PREVIEW, 0);
    const CString path = CHtmlFormDisplayWnd::GetPreviewPath();
    ASSERT_EQ(recorder.m_opened.size(), 1u);
    EXPECT_EQ(recorder.m_opened[0], LPCTSTR(path));
    // The page says in which encoding the browser is to read it.
    EXPECT_EQ(ReadBytes(path),
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
              "<p>R1</p>\r\n\r\n<i>end</i>\r\n");
    std::remove(path.ToUtf8().c_str());
}

// Saved as HTML, the page declares its encoding; saved as text, the lines are the text the view shows.
TEST_F(HtmlFormView, SaveAsWritesAPageOrTheShownText)
{
    m_view->SetRecord(&m_register, kHtmlShownList, 1);
    CClientDC dc(&m_view->m_wndForm);
    ASSERT_TRUE(m_view->m_wndForm.LayOut(dc));
    CScratchFolder folder;
    for (const char* name : {"page.html", "page.txt"}) {
        const CString path = folder.Path(name);
        WhenFileDialogShows(
            [&](QFileDialog* shown) { ChooseInFileDialog(shown, QString::fromUtf8(path.ToUtf8())); });
        ASSERT_TRUE(m_view->m_wndForm.SaveAs(m_view)) << name;
        const bool page = CString(name).Right(4) == "html";
        EXPECT_EQ(ReadBytes(path),
                  std::string(page ? "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                     "charset=windows-1252\">\r\n"
                                   : "") +
                      "<p>R1</p>\r\n\r\n<i>end</i>\r\n")
            << name;
    }
}

TEST_F(HtmlFormView, AnUnreadableFormOrNoRecordLeavesTheCommandsOff)
{
    m_register.GetFormListType(kFormKindHtml).SetItem("Web", "not a form", 43);
    m_view->SetRecord(&m_register, kHtmlShownList, 1);
    CClientDC dc(&m_view->m_wndForm);
    EXPECT_FALSE(m_view->m_wndForm.LayOut(dc));
    EXPECT_FALSE(m_view->CanUseText());
}

TEST_F(HtmlFormView, AFormNameTheFormsLackIsLookedForAmongTheTemplates)
{
    CHtmlFormTemplate pattern;
    pattern.m_strMarkup = "pattern";
    m_register.GetTemplateListType(kFormKindHtml).SetItem("Pattern", pattern.ToText(), 3);
    EXPECT_EQ(FindHtmlFormText(m_register, "Web"), [&] {
        CString text;
        m_register.GetFormListType(kFormKindHtml).m_items.Lookup("Web", text);
        return text;
    }());
    EXPECT_EQ(FindHtmlFormText(m_register, "Pattern"), pattern.ToText());
    EXPECT_TRUE(FindHtmlFormText(m_register, "Nothing").IsEmpty());
    EXPECT_TRUE(FindHtmlFormText(m_register, "").IsEmpty());
}

TEST_F(HtmlFormView, TheContextMenuGetsCopySaveAndPreview)
{
    for (const bool itemBefore : {false, true}) {
        CHtmlMenuProbeView view;
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        if (itemBefore) menu.AppendMenu(MF_STRING, 7, "Record");
        CRecordPopupCommands commands;
        view.AddContextMenuItems(menu, commands);
        std::string ids;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            ids += std::to_string(menu.GetMenuItemID(i)) + " ";
        EXPECT_EQ(ids, itemBefore ? "7 0 33153 33167 33157 " : "33153 33167 33157 ");
    }
}

} // namespace
