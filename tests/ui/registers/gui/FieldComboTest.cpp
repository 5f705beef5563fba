/*
 * Fills a combo box with the fields of a register and exchanges the selected field id with a
 * variable, in both directions. A small schema with a text field and a count field supplies the
 * names, and a dialog built in memory holds the one combo box. The tests call the fill and
 * exchange functions directly on that dialog, with a CDataExchange made by hand for loading or
 * saving, so no dialog loop runs. Row order follows the id list passed in.
 */
#include "tests/support/DialogTemplates.h"

#include "persist/IdArray.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "ui/registers/gui/FieldCombo.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFieldComboId = 1001;
constexpr int kNameText = 2;
constexpr int kCountNumber = 393;

// Declared ahead because the record's constructor needs the schema and the schema needs the
// record's runtime class.
const CRecordSchema& ComboSchema();

class CComboRecord : public CRecord
{
    DECLARE_DYNCREATE(CComboRecord)
public:
    CComboRecord()
    {
        m_pSchema = &ComboSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CComboRecord, CRecord)

struct CComboType
{
    CComboType()
    {
        schema.m_pRecordClass = RUNTIME_CLASS(CComboRecord);
        schema.AddTextField(kNameText, 0, "Name\nName\nName\nName\n20", "");
        schema.AddCountField(kCountNumber, 0, "Count\nCount\nCount\nCnt\n4");
        schema.Finish();
    }
    CRecordSchema schema;
};

// Shared by all tests and built on first use. No record may be created while it is being built, as
// the record's constructor calls back into this function.
const CRecordSchema& ComboSchema()
{
    static CComboType type;
    return type.schema;
}

class CComboDialog : public CDialog
{
public:
    CComboDialog()
    {
        CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION, 200, 100, "Fields",
                         {TemplateItem(0x85, kFieldComboId, CBS_DROPDOWNLIST | WS_TABSTOP, 7, 7, 100, 60)}));
    }
    // The dialog is modeless, so no loop ends it and the window is destroyed here. The handle is
    // null if creation failed.
    ~CComboDialog() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class FieldComboTest : public ::testing::Test
{
protected:
    FieldComboTest() { reg.Attach(table, ComboSchema()); }

    // Dereferences the cast without a check, so the combo box has to exist, which the dialog's
    // constructor sees to.
    CComboBox& Combo() { return *dynamic_cast<CComboBox*>(dialog.GetDlgItem(kFieldComboId)); }
    CString ItemText(int i)
    {
        CString text;
        Combo().GetLBText(i, text);
        return text;
    }

    CRegisterTable table;
    CRegister reg;
    // Declared last and so destroyed first, while the register and its table still exist.
    CComboDialog dialog;
};

TEST_F(FieldComboTest, FillsNamesWithTheirIdsAndAnOwnTextForIdOne)
{
    // Id 1 is no field of this schema; its row takes the text passed to the fill function. The
    // rows are expected in the order of these ids, not sorted.
    const CIdArray ids({kCountNumber, 1, kNameText});
    FillFieldCombo(&dialog, kFieldComboId, ids, reg, "(all fields)");
    ASSERT_EQ(Combo().GetCount(), 3);
    EXPECT_STREQ(ItemText(0), "Count");
    EXPECT_STREQ(ItemText(1), "(all fields)");
    EXPECT_STREQ(ItemText(2), "Name");
    EXPECT_EQ(Combo().GetItemData(2), DWORD_PTR(kNameText));
    // No such control: nothing happens.
    FillFieldCombo(&dialog, 999, ids, reg, nullptr);
}

TEST_F(FieldComboTest, ExchangeSelectsTheChosenFieldOrTheFirst)
{
    const CIdArray ids({kCountNumber, kNameText});
    int chosen = kNameText;
    CDataExchange load(&dialog, FALSE);
    ExchangeFieldCombo(&load, kFieldComboId, chosen, ids, reg, nullptr);
    // Still 2 after the second load below, so loading replaces the rows instead of adding to them.
    EXPECT_EQ(Combo().GetCount(), 2);
    EXPECT_EQ(Combo().GetCurSel(), 1);
    // An id that is not in the list selects the first row, so row 0 replaces the earlier row 1.
    chosen = 77;
    ExchangeFieldCombo(&load, kFieldComboId, chosen, ids, reg, nullptr);
    EXPECT_EQ(Combo().GetCount(), 2);
    EXPECT_EQ(Combo().GetCurSel(), 0);

    CDataExchange save(&dialog, TRUE);
    Combo().SetCurSel(1);
    ExchangeFieldCombo(&save, kFieldComboId, chosen, ids, reg, nullptr);
    EXPECT_EQ(chosen, kNameText);
    // With no row selected the variable keeps its value, here the kNameText saved just before.
    Combo().SetCurSel(-1);
    ExchangeFieldCombo(&save, kFieldComboId, chosen, ids, reg, nullptr);
    EXPECT_EQ(chosen, kNameText);
    // An empty id list gives 0, which replaces the kNameText left by the save before it.
    ExchangeFieldCombo(&save, kFieldComboId, chosen, CIdArray(), reg, nullptr);
    EXPECT_EQ(chosen, 0);
}

} // namespace
