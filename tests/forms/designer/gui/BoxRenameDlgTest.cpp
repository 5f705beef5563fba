/*
 * Checks a rename dialog in two ways: names go straight to its text check without the dialog being
 * opened, and a callback reads the opened dialog's controls and cancels it. The check returns an
 * empty message for a name it accepts, else the reason. The list of names in use also holds the
 * box's own, which is still accepted, as "TEXT" is for "Text".
 */
#include "forms/designer/gui/BoxRenameDlg.h"

#include "resources/asks.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

CStringArray FormNames()
{
    CStringArray names;
    for (LPCTSTR name : {"Text", "Logo", "Picture"})
        names.Add(name);
    return names;
}

TEST(BoxRenameDlg, RefusesEmptyNamesAndOtherBoxesNamesIgnoringCase)
{
    CBoxRenameDlg dialog(nullptr, "Text", FormNames());
    struct Case
    {
        LPCTSTR text;
        LPCTSTR message;
    } cases[] = {
        {"TEXT", ""}, // the box's own name in another case
        {"Footer", ""},
        {"logo", "'logo' is already used - please use a different name"},
        {"PICTURE", "'PICTURE' is already used - please use a different name"},
        {"", "You must enter a non-empty string in the box"},
        {"Text #1 {x}", ""}, // no character is refused
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.message, dialog.CheckText(c.text)) << c.text;
}

TEST(BoxRenameDlg, OpensWithTheCurrentNameUnderItsPrompt)
{
    CBoxRenameDlg dialog(nullptr, "Logo", FormNames());
    CString prompt, text;
    // Set up before DoModal, which returns only once the callback has pressed Cancel.
    WhenDialogShows([&](CDialog* open) {
        prompt = ControlText(open, IDC_TE_PROMPT);
        text = ControlText(open, IDC_TE_EDIT);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ("Please enter the new name:", prompt);
    EXPECT_STREQ("Logo", text);
    EXPECT_STREQ("Rename", dialog.GetCaption());
}

} // namespace
