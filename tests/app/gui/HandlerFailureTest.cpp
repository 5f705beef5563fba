#include "persist/FileFormatException.h"
#include "resources/database.h"
#include "tests/app/gui/ProgramTest.h"

namespace {

constexpr UINT kFailingMessage = WM_USER + 77;

// A window whose handler fails as a damaged file or a full disk makes a command fail.
class CFailingWnd : public CWnd
{
public:
    CException* m_pFailure = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kFailingMessage) {
            if (auto* format = DynamicDowncast<CFileFormatException>(m_pFailure)) throw *format;
            if (auto* file = DynamicDowncast<CFileException>(m_pFailure)) throw *file;
            throw CUserException();
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

using HandlerFailure = ProgramTest;

// What a handler could not do is shown with its reason; a user's own cancel is not a failure.
TEST_F(HandlerFailure, AFailureThatLeavesAHandlerIsShownWithItsReason)
{
    ASSERT_TRUE(m_app.InitInstance());
    CFailingWnd window;
    ASSERT_TRUE(window.CreateEx(0, "PellidorTestWindow", "", WS_CHILD, CRect(0, 0, 10, 10), &Frame(), 9));
    CFileFormatException corrupt(IDS_DB_CORRUPT_FILE, 3);
    CFileException full(CFileException::diskFull);
    CUserException cancelled;
    const struct
    {
        CException* failure;
        CString shown;
    } cases[] = {
        {&corrupt, corrupt.GetMessageText(Document().GetPathName())},
        {&full, full.GetErrorMessage()},
        {&cancelled, ""},
    };
    for (const auto& c : cases) {
        s_texts.clear();
        window.m_pFailure = c.failure;
        window.SendMessage(kFailingMessage);
        if (c.shown.IsEmpty()) {
            EXPECT_TRUE(s_texts.empty());
        } else {
            ASSERT_EQ(s_texts.size(), 1u);
            EXPECT_EQ(s_texts[0], c.shown);
            EXPECT_FALSE(c.shown.IsEmpty());
        }
    }
    window.DestroyWindow();
}
