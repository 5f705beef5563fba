// The dialog watch of the tests' support: a watched dialog that never closes ends the test's wait with a
// failure that names the dialog and the test, within the watch's time limit.

#include "DialogTestSupport.h"

#include "tests/support/ModalDialogs.h"

#include <gtest/gtest-spi.h>

namespace {

// The time a dialog acted on has to close.
constexpr int kLimitMs = 300;

class CStubbornDialog : public CDialog
{
public:
    CStubbornDialog()
    {
        InitModalIndirect(MakeTemplate(
            "Stubborn", 120, 40, {{0x80, "OK", int(IDOK), 60, 20, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}));
    }

protected:
    // The click the test makes does not close it.
    void OnOK() override {}
};

// Runs the dialog under a watch whose action is `action`: its result and the failures reported.
INT_PTR RunWatched(const std::function<bool(CDialog*)>& action, ::testing::TestPartResultArray& failures)
{
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    auto watch = WhileDialogsShow(action, kLimitMs);
    CStubbornDialog dialog;
    const INT_PTR result = dialog.DoModal();
    *watch = true;
    return result;
}

} // namespace

TEST(DialogWatch, ADialogThatStaysOpenAfterItsActionIsEndedWithAFailureNamingItAndTheTest)
{
    struct Case
    {
        const char* name;
        std::function<bool(CDialog*)> action;
        // The failures before the watch's own: an assertion of the action's.
        int actionFailures;
    };
    const Case cases[] = {
        {"a click that does not close it",
         [](CDialog* dialog) {
             ClickButton(dialog, IDOK);
             return false;
         },
         0},
        {"an action whose assertion fails",
         [](CDialog* dialog) {
             [&] { ASSERT_EQ(dialog, nullptr) << "the action's own failure"; }();
             return false;
         },
         1},
        {"a watch that goes on acting",
         [](CDialog* dialog) {
             ClickButton(dialog, IDOK);
             return true;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::TestPartResultArray failures;
        EXPECT_EQ(RunWatched(c.action, failures), kAbandoned);
        ASSERT_EQ(failures.size(), c.actionFailures + 1);
        const std::string message = failures.GetTestPartResult(c.actionFailures).message();
        EXPECT_NE(message.find("the dialog \"Stubborn\" ("), std::string::npos) << message;
        EXPECT_NE(message.find("CStubbornDialog)"), std::string::npos) << message;
        EXPECT_NE(message.find(
                      "DialogWatch.ADialogThatStaysOpenAfterItsActionIsEndedWithAFailureNamingItAndTheTest"),
                  std::string::npos)
            << message;
    }
}
