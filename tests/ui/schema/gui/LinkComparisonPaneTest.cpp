// The link Field Comparison's options pane: a sort-key kind with further settings shows them below the
// field chooser, keeps them while the user tries other fields, and gives them to the sub-key on OK.

#include "ui/schema/gui/ReferenceFieldEditors.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/asks.h"
#include "resources/find_dialogs.h"
#include "resources/link_field_dialogs.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "tests/ui/schema/gui/SelfLinkedAnimals.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPaneNameField = 96;
constexpr int kPaneColourField = 97;
constexpr int kPaneBornField = 378;
constexpr int kPaneFatherField = 27;

const CRecordSchema& PaneSchema()
{
    static CRecordSchema* schema = [] {
        RefreshSystemColours();
        CreateButtonImages();
        auto* made = new CRecordSchema;
        const DWORD flags = kFieldSortable | kFieldSelectable | kFieldList100;
        made->AddTextField(kPaneNameField, flags, "Name\nName\nName\nName\n20", nullptr);
        made->AddTextField(kPaneColourField, flags, "Colour\nColour\nColour\nColour\n20", nullptr);
        made->AddDateField(kPaneBornField, flags, "Born\nBorn\nBorn\nBorn\n10");
        made->AddLinkField(kPaneFatherField, kFieldSelectable, "Father\nFather\nFather\nFather\n28", 0, 1,
                           "father", 1, 0);
        made->Finish();
        return made;
    }();
    return *schema;
}

// A sort-key kind with one setting, shown as a check box of a small template of the program's own.
class CPaneOptionsKey : public CFieldItem
{
    DECLARE_DYNCREATE(CPaneOptionsKey)
public:
    CConfigObject* Clone() const override
    {
        auto* copy = new CPaneOptionsKey;
        copy->m_nFieldId = m_nFieldId;
        copy->m_bAscending = m_bAscending;
        copy->m_nLastWordFirst = m_nLastWordFirst;
        return copy;
    }
    UINT GetOptionsTemplateId() const override { return IDD_OPTIONS; }
    BOOL InitOptionsPane(CWnd* host, const CRecordSchema& schema) override
    {
        ++t_nPanesMade;
        host->SetDlgItemText(IDC_OPTIONS_PROMPT, "Text order:");
        host->SetDlgItemText(IDC_OPTION_FIRST, "&Last word first");
        host->SetDlgItemText(IDC_OPTION_SECOND, "&Ignore case");
        return TRUE;
    }
    void ExchangeOptions(CDataExchange* pDX, BOOL validate) override
    {
        DDX_Check(pDX, IDC_OPTION_FIRST, m_nLastWordFirst);
        if (pDX->m_bSaveAndValidate) t_saves.push_back(validate);
    }

    int m_nLastWordFirst = 0;
    static int t_nPanesMade;
    // The validate flag of each exchange that read the pane back.
    static std::vector<BOOL> t_saves;
};
IMPLEMENT_DYNCREATE(CPaneOptionsKey, CFieldItem)
int CPaneOptionsKey::t_nPanesMade = 0;
std::vector<BOOL> CPaneOptionsKey::t_saves;

// The program has no kind with options: this dialog makes the text fields' keys of the kind above.
class CPaneComparisonDlg : public CReferenceFieldComparisonDlg
{
public:
    using CReferenceFieldComparisonDlg::CReferenceFieldComparisonDlg;

protected:
    CFieldItem* MakeSubKey(int fieldId) const override
    {
        if (fieldId == kPaneBornField) return CReferenceFieldComparisonDlg::MakeSubKey(fieldId);
        auto* key = new CPaneOptionsKey;
        key->m_nFieldId = fieldId;
        return key;
    }
};

void ChoosePaneField(CDialog* dialog, int fieldId)
{
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(IDC_LINK_SORT_FIELD));
    for (int i = 0; i < combo->GetCount(); ++i) {
        if (int(combo->GetItemData(i)) == fieldId) combo->SetCurSel(i);
    }
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LINK_SORT_FIELD, CBN_SELCHANGE), LPARAM(combo->m_hWnd));
}

CRect ScreenRect(CWnd* dialog, int id)
{
    CRect rect;
    if (CWnd* control = dialog->GetDlgItem(id)) control->GetWindowRect(&rect);
    return rect;
}

TEST(LinkComparisonPane, AKindsOptionsPaneFollowsTheChosenField)
{
    CSelfLinkedAnimals links;
    SetLinkedRecords(&links);
    CPaneOptionsKey::t_nPanesMade = 0;
    CPaneOptionsKey::t_saves.clear();
    CReferenceFieldItem item;
    item.m_nFieldId = kPaneFatherField;
    auto* subKey = new CPaneOptionsKey;
    subKey->m_nFieldId = kPaneNameField;
    item.m_pSubKey.reset(subKey);
    CPaneComparisonDlg dialog(nullptr, PaneSchema(), item);

    CRect check, chooser, ok, client;
    CString checkText;
    int panesAfterSameKind = 0, grownHeight = 0, plainHeight = 0, grownWidth = 0, plainWidth = 0;
    BOOL goneForDate = FALSE, keptChecked = FALSE, restoredChecked = FALSE;
    WhenDialogShows([&](CDialog* open) {
        check = ScreenRect(open, IDC_OPTION_FIRST);
        chooser = ScreenRect(open, IDC_LINK_SORT_FIELD);
        ok = ScreenRect(open, IDOK);
        open->GetClientRect(&client);
        open->ClientToScreen(&client);
        checkText = ControlText(open, IDC_OPTION_FIRST);
        CRect window;
        open->GetWindowRect(&window);
        grownHeight = window.Height();
        grownWidth = window.Width();
        SaveShot(open, "link_comparison_options_pane");
        ClickButton(open, IDC_OPTION_FIRST);
        ChoosePaneField(open, kPaneColourField);
        panesAfterSameKind = CPaneOptionsKey::t_nPanesMade;
        keptChecked = open->IsDlgButtonChecked(IDC_OPTION_FIRST) != 0;
        ChoosePaneField(open, kPaneBornField);
        goneForDate = open->GetDlgItem(IDC_OPTION_FIRST) == nullptr;
        open->GetWindowRect(&window);
        plainHeight = window.Height();
        plainWidth = window.Width();
        SaveShot(open, "link_comparison_without_pane");
        ChoosePaneField(open, kPaneNameField);
        restoredChecked = open->IsDlgButtonChecked(IDC_OPTION_FIRST) != 0;
        ClickButton(open, IDC_COMPARISON_DESCENDING);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    SetLinkedRecords(nullptr);

    // The pane sits below the chooser and above the buttons, inside the dialog.
    ASSERT_FALSE(check.IsRectEmpty());
    EXPECT_STREQ(checkText, "&Last word first");
    EXPECT_GT(check.top, chooser.bottom);
    EXPECT_LE(check.bottom, ok.top);
    EXPECT_GE(check.left, client.left);
    EXPECT_LE(check.right, client.right);
    EXPECT_LE(ok.bottom, client.bottom);
    // Another field of the same kind keeps the pane as the user left it; another kind removes it after
    // reading it back unchecked, and the dialog shrinks to its own size.
    EXPECT_EQ(panesAfterSameKind, 1);
    EXPECT_TRUE(keptChecked);
    EXPECT_TRUE(goneForDate);
    EXPECT_LT(plainHeight, grownHeight);
    EXPECT_EQ(plainWidth, grownWidth);
    EXPECT_TRUE(restoredChecked);
    EXPECT_EQ(CPaneOptionsKey::t_nPanesMade, 2);
    ASSERT_FALSE(CPaneOptionsKey::t_saves.empty());
    EXPECT_FALSE(CPaneOptionsKey::t_saves.front());
    EXPECT_TRUE(CPaneOptionsKey::t_saves.back());
    // OK gives the sub-key the chosen field, the kind's options and the direction.
    const auto* chosen = dynamic_cast<const CPaneOptionsKey*>(dialog.m_item.m_pSubKey.get());
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->m_nFieldId, kPaneNameField);
    EXPECT_EQ(chosen->m_nLastWordFirst, 1);
    EXPECT_FALSE(chosen->m_bAscending);
    EXPECT_FALSE(dialog.m_item.m_bAscending);
}

} // namespace
