// The buttons of the program's message box: sets, default buttons, Esc, labels and check box texts.

#include "platform/base/String.h"
#include "platform/gui/Messages.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies just the first GetCount() ids of the fixed array, so that whatever lies in the unused
// places behind them does not take part in the comparison.
std::vector<int> Ids(const CMessageBoxButtonSet& set)
{
    return std::vector<int>(set.m_ids, set.m_ids + set.GetCount());
}

constexpr int YesAll = IDC_MB_YES_TO_ALL;
constexpr int NoAll = IDC_MB_NO_TO_ALL;

} // namespace

TEST(MessageBoxButtons, SetsDefaultsAndEscapeOfTheTypes)
{
    struct Case
    {
        // The lowest hex digit picks the system's button set, the next one the icon, and the third
        // the default button counted from 0. 0x124 is Yes/No with the question icon and default
        // index 1, which is No.
        UINT type;
        // The lowest digit picks one of the program's sets and the third the default index: 0x204
        // is set 4 with index 2, so No in Yes, Yes to all, No, No to all. 0x403 has index 4, the
        // fifth button, Cancel.
        UINT ext;
        std::vector<int> ids;
        int defaultId;
        // 0 means that Esc answers nothing. A set with Cancel gives Cancel, and a lone OK also
        // serves as the answer to Esc.
        int escapeId;
    };
    const Case cases[] = {
        // The system's sets; Yes/No cannot be closed with Esc.
        {0x24, 0, {IDYES, IDNO}, IDYES, 0},
        {0x124, 0, {IDYES, IDNO}, IDNO, 0},
        {0x23, 0, {IDYES, IDNO, IDCANCEL}, IDYES, IDCANCEL},
        {0x223, 0, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDCANCEL},
        {0x01, 0, {IDOK, IDCANCEL}, IDOK, IDCANCEL},
        {0x02, 0, {IDABORT, IDRETRY, IDIGNORE}, IDABORT, 0},
        {0x05, 0, {IDRETRY, IDCANCEL}, IDRETRY, IDCANCEL},
        {0x40, 0, {IDOK}, IDOK, IDOK},
        // The program's answer sets, chosen only when the type has no buttons of its own.
        {0x20, 0x104, {IDYES, YesAll, IDNO, NoAll}, YesAll, 0},
        {0x20, 0x204, {IDYES, YesAll, IDNO, NoAll}, IDNO, 0},
        {0x20, 0x206, {IDYES, YesAll, IDNO}, IDNO, 0},
        {0x20, 0x403, {IDYES, YesAll, IDNO, NoAll, IDCANCEL}, IDCANCEL, IDCANCEL},
        {0x00, 0x001, {IDOK, IDC_MB_OK_TO_ALL, IDCANCEL}, IDOK, IDCANCEL},
        {0x00,
         0x002,
         {IDABORT, IDC_MB_ABORT_ALL, IDRETRY, IDC_MB_RETRY_ALL, IDIGNORE, IDC_MB_IGNORE_ALL},
         IDABORT,
         0},
        {0x00, 0x005, {IDRETRY, IDC_MB_RETRY_ALL, IDCANCEL}, IDRETRY, IDCANCEL},
        {0x00, 0x00F, {IDOK}, IDOK, IDOK},
        // The type's set wins, but the default index still comes from the extended flags.
        {0x01, 0x004, {IDOK, IDCANCEL}, IDOK, IDCANCEL},
        // "Print Info" takes the first free place.
        {0x40, 0x1000, {IDOK, IDC_MB_PRINT_INFO}, IDOK, IDOK},
        // A default index above 5 counts as 0.
        {0x20, 0x703, {IDYES, YesAll, IDNO, NoAll, IDCANCEL}, IDYES, IDCANCEL},
    };
    for (const Case& c : cases) {
        // The set and the default id are worked out by separate functions from the same two
        // values, so each row checks that they agree.
        const CMessageBoxButtonSet set = GetMessageBoxButtonSet(c.type, c.ext);
        EXPECT_EQ(Ids(set), c.ids) << std::hex << c.type << "/" << c.ext;
        EXPECT_EQ(GetMessageBoxDefaultId(c.type, c.ext), c.defaultId) << std::hex << c.type << "/" << c.ext;
        EXPECT_EQ(set.m_nEscapeId, c.escapeId) << std::hex << c.type << "/" << c.ext;
    }
}

TEST(MessageBoxButtons, LabelsComeFromTheOneListAndUnknownIdsShowQuestionMarks)
{
    const std::pair<int, const char*> labels[] = {
        {IDCANCEL, "Cancel"},
        {IDOK, "OK"},
        {IDC_MB_OK_TO_ALL, "OK to all"},
        {IDYES, "&Yes"},
        {YesAll, "&Yes to all"},
        {IDNO, "&No"},
        {NoAll, "&No to all"},
        {IDRETRY, "&Retry"},
        {IDC_MB_RETRY_ALL, "&Retry all"},
        {IDABORT, "&Abort"},
        {IDC_MB_ABORT_ALL, "&Abort all"},
        {IDIGNORE, "&Ignore"},
        {IDC_MB_IGNORE_ALL, "&Ignore all"},
        {IDC_MB_PRINT_INFO, "Print Info"},
    };
    // The ampersand marks the access key and is part of the label, so it has to match too.
    for (const auto& [id, label] : labels)
        EXPECT_STREQ(GetMessageBoxButtonLabel(id), label) << id;
    // 9 has no label in the list above. The fallback is a visible text, not a null pointer or an
    // empty button.
    EXPECT_STREQ(GetMessageBoxButtonLabel(9), "???");
}

TEST(MessageBoxButtons, DontShowAgainTextFitsTheKindOfBox)
{
    struct Case
    {
        UINT type;
        UINT ext;
        UINT id;
        const char* text;
    };
    // Buttons that ask for a decision count before the icon: 0x31 has the warning icon but OK and
    // Cancel, so it is a question. With no such choice the stop icon makes it an error, and the
    // remaining rows are plain messages.
    const Case cases[] = {
        {0x24, 0, IDS_DONT_ASK_QUESTION, "Please don't ask me this question in future"},
        {0x20, 0x104, IDS_DONT_ASK_QUESTION, "Please don't ask me this question in future"},
        {0x31, 0, IDS_DONT_ASK_QUESTION, "Please don't ask me this question in future"},
        // A warning is no error.
        {0x30, 0, IDS_DONT_SHOW_MESSAGE, "Please don't show me this message in future"},
        {0x10, 0, IDS_DONT_SHOW_ERROR, "Please don't show me this error message in future"},
        {0x40, 0, IDS_DONT_SHOW_MESSAGE, "Please don't show me this message in future"},
        {0x00, 0, IDS_DONT_SHOW_MESSAGE, "Please don't show me this message in future"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDontShowAgainTextId(c.type, c.ext), c.id) << std::hex << c.type;
        CString text;
        // The id alone would not show that the string table holds the right words, so the text is
        // loaded and compared as well.
        ASSERT_TRUE(text.LoadString(c.id));
        EXPECT_STREQ(text, c.text);
    }
}

TEST(MessageBoxButtons, PromptDefaultAnswerIsTheDefaultButtonOrElseTheFirst)
{
    // The decimal values are the same flags as above: 292 is 0x124, Yes/No with the second button
    // as default, and 35 is 0x23, where the first one is.
    EXPECT_EQ(GetPromptDefaultAnswer(292, 0), IDNO);
    EXPECT_EQ(GetPromptDefaultAnswer(35, 0), IDYES);
    EXPECT_EQ(GetPromptDefaultAnswer(64, 0), IDOK);
    // 0x206 carries default index 2, and the third button of Yes, Yes to all, No is No.
    EXPECT_EQ(GetPromptDefaultAnswer(32, 0x206), IDNO);
    // MB_DEFBUTTON2 on a single OK names no button.
    EXPECT_EQ(GetPromptDefaultAnswer(0x140, 0), IDOK);
}
