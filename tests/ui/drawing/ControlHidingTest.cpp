/*
 * Checks the helpers that hide a control, alone or with its label, on a small dialog built in
 * memory. A label is known by its place, as the window just before the control, so the order of
 * the template items matters. Each test hides some controls and compares the ids that Visible()
 * still finds.
 */
#include "ui/drawing/ControlHiding.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

// A label and an edit box for a name, then for a breeder, and the breeder's prefix without a label.
constexpr int kNameLabel = 101;
constexpr int kName = 102;
constexpr int kBreederLabel = 103;
constexpr int kBreeder = 104;
constexpr int kPrefix = 105;

class ControlHiding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 0x82 and 0x81 are the template's class ordinals for static text and edit boxes. Moving
        // an item changes which window comes before which, and so what the label helpers hide.
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 160, 80, "Breeder",
                         {TemplateItem(0x82, kNameLabel, 0, 5, 5, 40, 10, "Name:"),
                          TemplateItem(0x81, kName, WS_BORDER, 50, 5, 80, 14),
                          TemplateItem(0x82, kBreederLabel, 0, 5, 25, 40, 10, "Breeder:"),
                          TemplateItem(0x81, kBreeder, WS_BORDER, 50, 25, 80, 14),
                          TemplateItem(0x81, kPrefix, WS_BORDER, 50, 45, 80, 14)})));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    // The ids of the controls still visible, in window order.
    std::vector<int> Visible() const
    {
        std::vector<int> ids;
        // Looks at each control's own style bit. The dialog is created without WS_VISIBLE, and
        // IsWindowVisible would report its children as hidden whatever their own state.
        for (const int id : {kNameLabel, kName, kBreederLabel, kBreeder, kPrefix})
            if (m_dialog.GetDlgItem(id)->GetStyle() & WS_VISIBLE) ids.push_back(id);
        return ids;
    }

    CDialog m_dialog;
};

TEST_F(ControlHiding, ControlAndLabelHidesTheWindowBeforeIt)
{
    HideDlgItemAndLabel(&m_dialog, kBreeder);
    EXPECT_EQ(Visible(), (std::vector<int>{kNameLabel, kName, kPrefix}));
    // The first control has no label before it: it goes alone.
    HideControlAndLabel(m_dialog.GetDlgItem(kNameLabel));
    EXPECT_EQ(Visible(), (std::vector<int>{kName, kPrefix}));
}

TEST_F(ControlHiding, ControlAloneKeepsItsLabel)
{
    HideDlgItem(&m_dialog, kName);
    // The window before the prefix is the breeder's edit box, which has to stay visible.
    HideControl(m_dialog.GetDlgItem(kPrefix));
    EXPECT_EQ(Visible(), (std::vector<int>{kNameLabel, kBreederLabel, kBreeder}));
}

TEST_F(ControlHiding, NullControlOrDialogAndMissingIdsDoNothing)
{
    HideControlAndLabel(nullptr);
    HideControl(nullptr);
    HideDlgItemAndLabel(nullptr, kName);
    HideDlgItem(nullptr, kName);
    // No control has the id 999, so this covers a lookup that finds nothing in a dialog that does
    // exist.
    HideDlgItemAndLabel(&m_dialog, 999);
    HideDlgItem(&m_dialog, 999);
    EXPECT_EQ(Visible(), (std::vector<int>{kNameLabel, kName, kBreederLabel, kBreeder, kPrefix}));
}

} // namespace
