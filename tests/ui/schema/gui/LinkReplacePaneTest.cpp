// The link family's Field Replace pane inside Find + Replace: the record to find and the record to put in
// its place, picked from record lists of the linked register.

#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/schema/gui/FindReplaceDlg.h"

#include "platform/gui/Keys.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "resources/link_field_dialogs.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kSireName = 96;
constexpr int kSireLink = 27;

// Declared ahead because the two need each other: the record's constructor asks for the schema,
// and the schema names the record's runtime class.
const CRecordSchema& SireSchema();

class CSireRecord : public CRecord
{
    DECLARE_DYNCREATE(CSireRecord)
public:
    CSireRecord()
    {
        m_pSchema = &SireSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CSireRecord, CRecord)

const CRecordSchema& SireSchema()
{
    // Built on first use and never deleted, so records and dialogs can refer to it for the whole
    // run. The lambda must not create a CSireRecord: its constructor would call SireSchema again
    // while this static is still being initialised.
    static CRecordSchema* schema = [] {
        RefreshSystemColours();
        CreateButtonImages();
        auto* made = new CRecordSchema;
        const DWORD flags = kFieldSortable | kFieldSelectable;
        made->AddTextField(kSireName, flags | kFieldList100, "Name\nName\nName\nName\n20", nullptr);
        made->AddLinkField(kSireLink, kFieldSelectable, "Father\nFather\nFather\nFather\n28", 0, 1, "father",
                           1, 0);
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9C;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        // The pane's captions use this word: "set to any cavy", "this cavy:" and "no cavy".
        made->m_strSingularName = "cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CSireRecord);
        return made;
    }();
    return *schema;
}

// Fathers are cavies of the same register, listed by name in its picker index.
class CSireRegister : public CLinkedRecords
{
public:
    // Record numbers follow the order of the names: {"Clover", "Bramble", "Amber"} become records
    // 0, 1 and 2, while the picker index lists them as Amber 2, Bramble 1, Clover 0. The object
    // registers itself last, once the register and its index are filled.
    explicit CSireRegister(std::initializer_list<const char*> names)
    {
        reg.Attach(table, SireSchema());
        int r = 0;
        for (const char* name : names) {
            CRecord* record = reg.CreateRecordObject();
            record->SetFieldText(kSireName, name);
            reg.m_allocated.Add(r);
            reg.PlaceRecord(CRegister::kAddRecord, r++, record);
        }
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kSireName));
        auto* index = new CRecordIndex("d-uniq", "Unique", &reg, keys, CIndexConditionList(TRUE),
                                       CRecordIndex::kPicker, nullptr, FALSE, -1);
        reg.AddIndex(index);
        // The records were placed before this index was added, so a rebuild fills it.
        index->RebuildFrom(nullptr, nullptr);
        SetLinkedRecords(this);
    }
    // The global pointer must be cleared before the members go, or a later lookup would reach a
    // destroyed register.
    ~CSireRegister() override { SetLinkedRecords(nullptr); }

    const CRecordSchema* GetLinkedSchema(const CRecordSchema& schema, int) override { return &schema; }
    std::unique_ptr<CLinkedFieldValue> ReadLinkedValue(const CRecordSchema&, int, int, int, int) override
    {
        return nullptr;
    }
    CString GetLinkedRecordName(const CRecordSchema&, int, int r) override { return reg.GetRecordName(r); }
    CRegister* GetLinkedRegister(const CRecordSchema&, int) override { return &reg; }

    // Declared before reg, so it is built first and destroyed last; reg is attached to it.
    CRegisterTable table;
    CRegister reg;
};

// Sets only the field and the find half of a rule; the replace half keeps its defaults.
CReferenceFieldReplace FatherRule(int matchMode, int matchRecord)
{
    CReferenceFieldReplace rule;
    rule.m_nFieldId = kSireLink;
    rule.m_nMatchMode = matchMode;
    rule.m_nMatchRecord = matchRecord;
    return rule;
}

class LinkReplacePane : public ::testing::Test
{
protected:
    // Button images and colours are set up by the first SireSchema call, which CSireRegister makes
    // before a dialog exists.
    void SetUp() override { InstallFieldDialogs(); }
    void TearDown() override { SetFieldDialogs(nullptr); }
};

} // namespace

TEST_F(LinkReplacePane, PicksTheRecordToFindAndTheOneToPutInItsPlace)
{
    // The names are in reverse order, so the last list row is record 0 and a row number cannot
    // pass for a record number there.
    CSireRegister sires({"Clover", "Bramble", "Amber"});
    CMessageRecorder messages;
    const CReferenceFieldReplace start = FatherRule(CFieldReplace::kMatchSpecific, 1);
    CFindReplaceDlg dialog(nullptr, SireSchema(), &start);
    CString anyText, thisText, noText;
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "find_replace_link_pane");
        anyText = ControlText(open, IDC_REPLACE_IS_SET);
        thisText = ControlText(open, IDC_REPLACE_WITH_VALUE);
        noText = ControlText(open, IDC_REPLACE_WITH_NONE);
        // End moves the selection to the last row, Clover, which is record 0. The key is sent
        // straight to the list window, so it arrives whatever has the focus. No replace button is
        // clicked, yet the rule must come out as kReplaceWithValue.
        open->GetDlgItem(IDC_LINK_REPLACE_NEW_LIST)->SendMessage(WM_KEYDOWN, VK_END, 0);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(anyText, "set to any cavy");
    EXPECT_STREQ(thisText, "this cavy:");
    EXPECT_STREQ(noText, "no cavy");
    EXPECT_TRUE(messages.Texts().empty());
    const auto* rule = dynamic_cast<CReferenceFieldReplace*>(dialog.m_pReplace.get());
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->m_nMatchMode, CFieldReplace::kMatchSpecific);
    EXPECT_EQ(rule->m_nMatchRecord, 1) << "Bramble, as the dialog started";
    EXPECT_EQ(rule->m_nReplaceMode, CFieldReplace::kReplaceWithValue);
    EXPECT_EQ(rule->m_nReplacementRecord, 0) << "Clover, the last by name";
}

TEST_F(LinkReplacePane, AnEmptyListIsRefusedOnlyWhereARecordIsNeeded)
{
    CSireRegister sires({});
    CMessageRecorder messages;
    const CReferenceFieldReplace start = FatherRule(CFieldReplace::kMatchAnySet, kNoLinkedRecord);
    CFindReplaceDlg dialog(nullptr, SireSchema(), &start);
    WhenDialogShows([&](CDialog* open) {
        ClickButton(open, IDC_REPLACE_WITH_VALUE);
        // This OK needs a replacement record from an empty list and is refused, which leaves the
        // dialog open. After the switch to no replacement, the second OK closes it. One message in
        // total shows that the empty find list raised none.
        ClickButton(open, IDOK);
        ClickButton(open, IDC_REPLACE_WITH_NONE);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(messages.Texts().size(), 1u) << "the find list is not checked for any value";
    EXPECT_EQ(messages.Texts()[0], "You need to select a record here.");
    ASSERT_NE(dialog.m_pReplace, nullptr);
    EXPECT_EQ(dialog.m_pReplace->m_nReplaceMode, CFieldReplace::kReplaceWithEmpty);
}
