/*
 * Checks when settings pages, their sheet and the settings dialog run their exchange callbacks,
 * and that OK writes changed settings to the file. The callbacks get a direction: 1 loads as the
 * dialog opens, 0 copies back on OK. The first tests use a callback that only logs its calls in a
 * global list, which has to be cleared before each use. The last test uses a real text setting and
 * compares the settings file's whole text. Modal dialogs are driven by an action queued with
 * WhenDialogShows before DoModal, since DoModal returns only after the dialog has closed.
 */
#include "ui/exchange/SettingsDialogs.h"

#include "platform/base/AppProfile.h"
#include "platform/gui/Messages.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_settingsCalls;

// A group that records its calls and reports a change for every copy back.
int RecordingGroup(CObject* context, int direction)
{
    auto* page = dynamic_cast<CMyPropertyPage*>(context);
    g_settingsCalls.push_back(std::to_string(page ? page->GetTemplateId() : 0) + ":" +
                              std::to_string(direction));
    return direction == 0;
}

// Gives either page class a small in-memory template, so no dialog resource is needed. The base
// depends on the template parameter, hence the this-> in the constructor.
template <class Base> class CSettingsTestPage : public Base
{
public:
    explicit CSettingsTestPage(UINT id) : Base(id)
    {
        this->InitModalIndirect(
            PageTemplate(150, 60, "Page", {TemplateItem(0x82, 0xFFFF, 0, 7, 7, 60, 8, "Text")}));
    }
};

class SettingsDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_settingsCalls.clear();
        m_first.m_exchanger.m_pfnCallback = RecordingGroup;
        m_third.m_exchanger.m_pfnCallback = RecordingGroup;
        m_sheet.AddPage(&m_first);
        // A page without an exchanger between two settings pages shows that the sheet passes over
        // it and still reaches the third.
        m_sheet.AddPage(&m_plain);
        m_sheet.AddPage(&m_third);
    }

    // The pages are declared before the sheet that points to them, so they are destroyed after it.
    CSettingsTestPage<CSettingsPage> m_first{4001}, m_third{4003};
    CSettingsTestPage<CMyPropertyPage> m_plain{4002};
    CSettingsSheet m_sheet{"Settings"};
};

TEST_F(SettingsDialogs, ExchangePagesRunsEverySettingsPageInOrder)
{
    // Both callbacks report 1, yet the result is 1 and not 2: it tells whether something changed,
    // not how many pages did.
    EXPECT_EQ(m_sheet.ExchangePages(0), 1);
    EXPECT_EQ(g_settingsCalls, (std::vector<std::string>{"4001:0", "4003:0"}));
}

TEST_F(SettingsDialogs, OkCopiesThePagesBackAndCancelDoesNot)
{
    WhenDialogShows([](CDialog* dialog) { ClickButton(dialog, IDOK); });
    EXPECT_EQ(m_sheet.DoModal(), IDOK);
    // Both pages are loaded before either is copied back, though the test never turns to the third
    // page.
    EXPECT_EQ(g_settingsCalls, (std::vector<std::string>{"4001:1", "4003:1", "4001:0", "4003:0"}));

    g_settingsCalls.clear();
    WhenDialogShows([](CDialog* dialog) { ClickButton(dialog, IDCANCEL); });
    EXPECT_EQ(m_sheet.DoModal(), IDCANCEL);
    // Cancel still shows the loads made on opening, but no entry with direction 0.
    EXPECT_EQ(g_settingsCalls, (std::vector<std::string>{"4001:1", "4003:1"}));
}

TEST(SettingsDialog, OkCopiesTheDialogBack)
{
    g_settingsCalls.clear();
    CSettingsDialog dialog;
    dialog.m_exchanger.m_pfnCallback = RecordingGroup;
    dialog.InitModalIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 100, 40, "Tips",
                                          {TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON, 7, 7, 50, 14, "OK")}));
    WhenDialogShows([](CDialog* shown) { ClickButton(shown, IDOK); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(g_settingsCalls, (std::vector<std::string>{"0:1", "0:0"}));
}

// One persisted setting, the coat colour, edited on a page or a dialog of its own.
CString g_coat;
// Stands in for the control's text: the tests write here what a user would have typed.
CString g_coatShown;

int CoatGroup(CObject* context, int direction)
{
    int changed = 0;
    // With a context the shown text takes part in the exchange; without one, null is passed in its
    // place.
    ExchangeTextSetting(&changed, direction, "Colours", "Coat", "Agouti", g_coat,
                        context ? &g_coatShown : nullptr);
    return changed;
}

TEST(SettingsSaving, OkSavesTheChangedSettingsAtOnceAndCancelSavesNothing)
{
    const CTempSettingsFolder settings;
    // The registered groups outlive a test, so they are reset here and again at the end.
    ResetSettingsGroupsForTests();
    AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
    AfxGetAppProfile().SetProfileName("Test");
    RegisterSettingsGroup(CoatGroup);
    // Loads the registered groups, so CoatGroup has to be registered first.
    ExchangeAllSettings(1);
    // Builds the whole expected file, in which each parent key has a line of its own above the key
    // that holds the value.
    const auto saved = [](const char* coat) {
        return std::string("; Pellidor settings, format 1\n"
                           "[HKEY_CURRENT_USER\\Software]\n"
                           "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd]\n"
                           "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test]\n"
                           "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test\\Colours]\n"
                           "\"Coat\"=\"") +
               coat + "\"\n";
    };

    // The sheet: Cancel leaves the file unwritten; OK writes it before the program goes on, with no
    // exit between.
    CSettingsTestPage<CSettingsPage> page(4001);
    page.m_exchanger.m_pfnCallback = CoatGroup;
    CSettingsSheet sheet("Settings");
    sheet.AddPage(&page);
    for (const int button : {IDCANCEL, IDOK}) {
        WhenDialogShows([button](CDialog* shown) {
            // Set while the dialog is showing, after its load, so that the copy back on OK finds
            // the new text.
            g_coatShown = "Dutch";
            ClickButton(shown, button);
        });
        EXPECT_EQ(sheet.DoModal(), button);
    }
    EXPECT_EQ(settings.FileText(), saved("Dutch"));
    // The save also clears the changed flag, so nothing is left pending.
    EXPECT_FALSE(SettingsChanged);

    // The dialog alike.
    CSettingsDialog dialog;
    dialog.m_exchanger.m_pfnCallback = CoatGroup;
    dialog.InitModalIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 100, 40, "Coat",
                                          {TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON, 7, 7, 50, 14, "OK")}));
    WhenDialogShows([](CDialog* shown) {
        // Differs from the coat the sheet saved, so the file can only match if the dialog wrote it
        // again.
        g_coatShown = "Himalayan";
        ClickButton(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(settings.FileText(), saved("Himalayan"));
    ResetSettingsGroupsForTests();
}

} // namespace
