// The question of Database > New.

#include "ui/asks/SampleDataQuestion.h"

#include "platform/gui/Dialog.h"
#include "resources/asks.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

// The second option of dialog 410, "Don't create sample data ...".
constexpr int kEmptyDatabaseOption = 40031;

} // namespace

// Each case opens the question, picks an option if it has one, and closes with its button. Cancel
// must give FALSE even though the first option is still chosen.
TEST(SampleDataQuestion, OnlyOkWithTheFirstOptionWantsSampleData)
{
    struct
    {
        const char* name;
        int option; // 0: leave the first option chosen
        int button;
        BOOL wanted;
    } const cases[] = {
        {"ok", 0, IDOK, TRUE},
        {"empty database", kEmptyDatabaseOption, IDOK, FALSE},
        {"cancel", 0, IDCANCEL, FALSE},
    };
    for (const auto& c : cases) {
        CString prompt;
        WhenDialogShows([&](CDialog* open) {
            prompt = ControlText(open, IDC_CHOICE_RADIO_PROMPT);
            if (c.button == IDOK && c.option == 0) SaveShot(open, "new_database_question");
            // The option has to be clicked before the button, which closes the dialog.
            if (c.option) ClickButton(open, c.option);
            ClickButton(open, c.button);
        });
        EXPECT_EQ(c.wanted, AskForSampleData()) << c.name;
        // Find gives the position of the match, so 0 means the prompt begins with these words; -1
        // below would mean the text is absent.
        EXPECT_EQ(0, prompt.Find("Would you like ")) << c.name;
        EXPECT_NE(-1, prompt.Find("Please select an option:")) << c.name;
    }
}
