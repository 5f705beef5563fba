// Find + Replace, Change Case and Transfer Field: what their dialogs offer, and that OK changes the
// chosen records while Cancel changes nothing; a full disk under the paging file is told.

#include "ui/entry/BulkFieldCommands.h"
#include "ui/entry/ChangeCaseDlg.h"
#include "ui/entry/TransferFieldDlg.h"

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Messages.h"
#include "persist/TempFileName.h"
#include "resources/bulk_fields.h"
#include "resources/select_dialogs.h"
#include "resources/text_field_dialogs.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/PagingFile.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/FieldType.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/DialogUiServices.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Texts Name, Colour (required) and Breed (no case change), one date, two flags, a hidden text and
// History.
constexpr int kBulkName = 2;
constexpr int kBulkColour = 3;
constexpr int kBulkBreed = 4;
constexpr int kBulkBorn = 378;
constexpr int kBulkShown = 383;
constexpr int kBulkSold = 384;
constexpr int kBulkHidden = 376;
// The schema gives this field no flag, so it is not a flag that keeps it out of the transfer
// sources.
constexpr int kBulkHistory = 463;

// Record class that the schema names in m_pRecordClass, hence the declarations for dynamic
// creation. Clone returns null, so nothing run here can get a copy of a record through it.
class CBulkDialogRecord : public CRecord
{
    DECLARE_DYNCREATE(CBulkDialogRecord)
public:
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CBulkDialogRecord, CRecord)

CRecordSchema& BulkDialogSchema()
{
    // Built on the first call and then shared by all tests. It is never deleted, so registers
    // attached to it can refer to it until the process ends.
    static CRecordSchema* schema = [] {
        // Static because the choice fields are given its address and the schema outlives this
        // lambda.
        static CStringArray choices;
        choices.Add("No");
        choices.Add("Yes");
        auto* made = new CRecordSchema;
        made->AddTextField(kBulkName, 0, "Name\nName\nName\nNm\n20", "");
        made->AddTextField(kBulkColour, kFieldRequired, "Colour\nColour\nColour\nCol\n20", "");
        made->AddTextField(kBulkBreed, kFieldNoCaseChange, "Breed\nBreed\nBreed\nBr\n20", "");
        made->AddTextField(kBulkHidden, kFieldHidden, "Hidden\nHidden\nHidden\nHid\n20", "");
        made->AddDateField(kBulkBorn, 0, "Born\nBorn\nBorn\nBorn\n10");
        // Two fields with the same choices give each other a possible transfer partner; the single
        // date field has none.
        made->AddChoiceField(kBulkShown, 0, "Shown?\nShown?\nShown\nShown\n4", &choices, nullptr, -1, -1, -1);
        made->AddChoiceField(kBulkSold, 0, "Sold?\nSold?\nSold\nSold\n4", &choices, nullptr, -1, -1, -1);
        made->AddTextField(kBulkHistory, 0, "History\nHistory\nHistory\nHistory\n40", "");
        // Nm is the fourth part of the name field's text above, so a record is named by its Name.
        made->SetNameFormat("<Nm>");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strSingularName = "cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CBulkDialogRecord);
        return made;
    }();
    return *schema;
}

// A register with two records, both listed by one index on the name. Messages go to a recorder
// that answers OK, so a test sets up what the next dialog should do, runs the command and then
// reads the records back.
class BulkFieldDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUiServices(&services);
        reg.Attach(table, BulkDialogSchema());
        CIndexItemList keys;
        keys.m_items.Add(CTextFieldType().CreateItem(kBulkName));
        // A description as long as breeders give theirs: the choices of records that name it are wider
        // than their boxes.
        index = new CRecordIndex("All", "Show entries of the Western Counties by class, pen number and judge",
                                 &reg, keys, CIndexConditionList(TRUE), CRecordIndex::kOrdinary, nullptr,
                                 TRUE, CRecordIndex::kUserIndexImage);
        // The register takes the index; the fixture keeps only a plain pointer and does not delete
        // it. Build waits until both records are placed, so that it finds them.
        reg.AddIndex(index);
        Put(0, "amber", "black", "Abyssinian");
        Put(1, "bramble", "red", nullptr);
        index->Build();
    }
    // The services are a member of the fixture, so the global pointer must be cleared before they
    // are destroyed.
    void TearDown() override { SetUiServices(nullptr); }

    // Places a record under a number of the test's choosing, which is why the number is entered in
    // m_allocated by hand. A null breed leaves that field empty, which Text reports as "-".
    void Put(int r, LPCTSTR name, LPCTSTR colour, LPCTSTR breed)
    {
        CRecord* record = reg.CreateRecordObject();
        record->SetFieldText(kBulkName, name);
        record->SetFieldText(kBulkColour, colour);
        if (breed) record->SetFieldText(kBulkBreed, breed);
        reg.m_allocated.Add(r);
        reg.PlaceRecord(CRegister::kAddRecord, r, record);
    }
    std::string Text(int r, int fieldId)
    {
        CRecord* record = reg.GetRecord(r);
        if (record->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) return "-";
        return std::string(LPCTSTR(record->GetFieldText(fieldId, CFieldType::kCurrentValues)));
    }
    // Reads the choices of a combo box in the order shown, so that tests can compare both content
    // and order.
    static std::vector<std::string> Items(CDialog* dialog, int id)
    {
        auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(id));
        std::vector<std::string> items;
        for (int i = 0; i < combo->GetCount(); ++i) {
            CString text;
            combo->GetLBText(i, text);
            items.emplace_back(LPCTSTR(text));
        }
        return items;
    }
    static void Select(CDialog* dialog, int id, int item)
    {
        auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(id));
        combo->SetCurSel(item);
        // SetCurSel sends no notification, so the one a user's choice would cause is sent by hand.
        // Without it the dialog would not learn that the source changed and would leave the
        // dependent controls as they were.
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
    }

    CDialogUiServices services;
    CMessageRecorder messages{IDOK};
    // Declared before the register attached to it, so it is destroyed after that register.
    CRegisterTable table;
    CRegister reg;
    CRecordIndex* index = nullptr;
};

TEST_F(BulkFieldDialogs, ChangeCaseOffersTheCaseChangeableTextsAndChangesTheChosenRecords)
{
    std::vector<std::string> fields;
    // Has to be set up before the command, because ChangeCaseRecords shows its dialog modally and
    // returns only when that has closed. The variables caught by reference are therefore filled by
    // the time they are checked.
    WhenDialogShows([&](CDialog* dialog) {
        fields = Items(dialog, IDC_CHANGE_CASE_FIELD);
        SaveShot(dialog, "change_case");
        dialog->CheckRadioButton(IDC_CASE_UPPER, IDC_CASE_TOGGLE, IDC_CASE_TITLE);
        ClickButton(dialog, IDOK);
    });
    ChangeCaseRecords(nullptr, *index, 0, CRecordIterator::kAllListed);
    // Breed is missing because of kFieldNoCaseChange, and the date and the choices are not texts.
    // Being hidden does not exclude a field here, unlike in the transfer sources.
    EXPECT_EQ(fields, (std::vector<std::string>{"Name", "Colour", "Hidden", "History"}));
    EXPECT_EQ(Text(0, kBulkName), "Amber");
    EXPECT_EQ(Text(1, kBulkName), "Bramble");
    // The test picks no field, so the first one offered, Name, is used. The register keeps the
    // field and the case code of the last run.
    EXPECT_EQ(reg.m_nChangeCaseField, kBulkName);
    EXPECT_EQ(reg.m_nChangeCaseCode, 4);

    WhenDialogShows([&](CDialog* dialog) { ClickButton(dialog, IDCANCEL); });
    ChangeCaseRecords(nullptr, *index, 0, CRecordIterator::kAllListed);
    // Cancelled, so the name is as the first run left it.
    EXPECT_EQ(Text(0, kBulkName), "Amber");
}

TEST_F(BulkFieldDialogs, TransferFieldSourcesAndDestinationsFollowTheKinds)
{
    const CRecordSchema& schema = BulkDialogSchema();
    // The sources come grouped by kind, the choice fields before the texts, although the schema
    // adds the texts first. Positions in this list are what the next test uses to pick a source.
    const CIdArray sources = GetTransferSources(schema);
    std::vector<int> ids;
    for (INT_PTR i = 0; i < sources.GetSize(); ++i)
        ids.push_back(int(sources[i]));
    // The only date field is no source; neither are the hidden field and History.
    EXPECT_EQ(ids, (std::vector<int>{kBulkShown, kBulkSold, kBulkName, kBulkColour, kBulkBreed}));
    // Shown is the only other choice field, and a field is not its own destination.
    EXPECT_EQ(GetTransferDestinations(schema, kBulkSold).GetSize(), 1);
    // A destination has to be of the source's kind, and there is no second date. This is also why
    // Born is no source.
    EXPECT_EQ(GetTransferDestinations(schema, kBulkBorn).GetSize(), 0);
}

TEST_F(BulkFieldDialogs, ARequiredSourceIsOnlyCopiedAndTheDestinationIsKeptWhenListed)
{
    std::vector<std::string> destinations;
    BOOL transferEnabled = TRUE;
    BOOL copyChecked = FALSE;
    bool scopeWhole = false;
    WhenDialogShows([&](CDialog* dialog) {
        Select(dialog, IDC_TRANSFER_SOURCE, 2);      // Name
        // With Name as source the destinations are Colour, Breed, Hidden and History, so Breed is
        // at position 1. When Colour becomes the source, Name takes its place and Breed stays both
        // listed and selected.
        Select(dialog, IDC_TRANSFER_DESTINATION, 1); // Breed
        Select(dialog, IDC_TRANSFER_SOURCE, 3);      // Colour, required
        destinations = Items(dialog, IDC_TRANSFER_DESTINATION);
        // A transfer would empty the source, which a required field does not allow, so that mode
        // is disabled and copying is checked instead.
        transferEnabled = dialog->GetDlgItem(IDC_TRANSFER_MODE)->IsWindowEnabled();
        copyChecked =
            static_cast<CButton*>(dialog->GetDlgItem(IDC_TRANSFER_MODE_COPY))->GetCheck() == BST_CHECKED;
        // SetCheck on one radio button does not clear the others of its group, so the button
        // checked before is cleared first.
        static_cast<CButton*>(dialog->GetDlgItem(IDC_TRANSFER_WHEN))->SetCheck(BST_UNCHECKED);
        static_cast<CButton*>(dialog->GetDlgItem(IDC_TRANSFER_WHEN_ALWAYS))->SetCheck(BST_CHECKED);
        // Measured while the dialog is open, since its controls are gone once OK is pressed. The
        // long description of the index makes this choice wider than the box.
        scopeWhole = ComboListShowsEveryChoiceWhole(dialog, IDC_RECORD_SCOPE);
        SaveShot(dialog, "transfer_field");
        ClickButton(dialog, IDOK);
    });
    TransferFieldRecords(nullptr, *index, 0, CRecordIterator::kAllListed);
    EXPECT_EQ(destinations, (std::vector<std::string>{"Name", "Breed", "Hidden", "History"}));
    EXPECT_FALSE(transferEnabled);
    EXPECT_TRUE(copyChecked);
    EXPECT_TRUE(scopeWhole);
    // Copied "no matter what" into Breed; the required colour stays.
    EXPECT_EQ(Text(0, kBulkBreed), "black");
    // This record had no breed, while record 0 had Abyssinian; both the empty and the filled
    // destination take the colour.
    EXPECT_EQ(Text(1, kBulkBreed), "red");
    EXPECT_EQ(Text(0, kBulkColour), "black");
}

TEST_F(BulkFieldDialogs, FindReplaceActsOnTheRecordsChosenInItsDialog)
{
    // The dialog starts from the last replacement kept in the register: any name that is set is
    // overwritten with Cavy. The object lives to the end of the test, past both runs.
    CTextFieldReplace last;
    last.m_nFieldId = kBulkName;
    last.m_nMatchMode = CFieldReplace::kMatchAnySet;
    last.m_strOverwriteValue = "Cavy";
    reg.SetLastFindReplace(&last);
    std::vector<std::string> scopes;
    bool scopeWhole = false;
    WhenDialogShows([&](CDialog* dialog) {
        scopes = Items(dialog, IDC_RECORD_SCOPE);
        scopeWhole = ComboListShowsEveryChoiceWhole(dialog, IDC_RECORD_SCOPE);
        SaveShot(dialog, "find_replace_records");
        dialog->SetDlgItemText(IDC_TEXT_REPLACE_OVERWRITE_VALUE, "Cavy");
        // The command is started with all listed records as its scope, so this choice narrows it
        // from two records to one.
        Select(dialog, IDC_RECORD_SCOPE, 0); // the selected record only
        ClickButton(dialog, IDOK);
    });
    // Record 1 is the selected one, so only bramble may change and amber must stay.
    FindReplaceRecords(nullptr, *index, 1, CRecordIterator::kAllListed);
    ASSERT_GE(scopes.size(), 2u) << "the selected record, and all records listed or of the type";
    EXPECT_TRUE(scopeWhole);
    EXPECT_EQ(Text(0, kBulkName), "amber");
    EXPECT_EQ(Text(1, kBulkName), "Cavy");
    ASSERT_FALSE(messages.Texts().empty());
    // Only the last message is compared, so others may come before it. One changed record takes
    // the singular.
    EXPECT_EQ(messages.Texts().back(), "1 record was changed.");

    WhenDialogShows([&](CDialog* dialog) { ClickButton(dialog, IDCANCEL); });
    FindReplaceRecords(nullptr, *index, 0, CRecordIterator::kAllListed);
    EXPECT_EQ(Text(0, kBulkName), "amber") << "Cancel changes nothing";
}

} // namespace

namespace {

// The cavies of a database whose pre-update objects go to the paging file after the first.
class CPagingCavies : public CRegistersDocument
{
public:
    // The register table belongs to the base class, which is constructed before reg and destroyed
    // after it, so the attachment holds for the whole life of reg.
    CPagingCavies()
    {
        reg.Attach(GetRegisterTable(), BulkDialogSchema());
        // With five records to change, a limit of one is passed at once, so the paging file is
        // needed.
        reg.SetCacheLimit(1);
    }
    CRegister reg;
};

// Change Case as the breeder runs it, on a full disk under the paging file: the breeder is told once,
// with the reason, and the change completes from memory.
TEST(BulkFieldCommandPaging, AFullDiskIsToldOnceAndTheChangeCompletes)
{
    InitTempFolder();
    CDialogUiServices services;
    // There is no fixture here, so the services are set by hand and cleared by hand at the end of
    // the test.
    SetUiServices(&services);
    CMessageRecorder messages{IDOK};
    CPagingCavies doc;
    const char* const names[] = {"amber", "bramble", "cinder", "dusty", "ember"};
    for (int r = 0; r < 5; ++r) {
        CRecord* record = doc.reg.CreateRecordObject();
        record->SetFieldText(kBulkName, names[r]);
        record->SetFieldText(kBulkColour, "red");
        doc.reg.m_allocated.Add(r);
        doc.reg.PlaceRecord(CRegister::kAddRecord, r, record);
    }
    CIndexItemList keys;
    keys.m_items.Add(CTextFieldType().CreateItem(kBulkName));
    auto* index = new CRecordIndex("All", "All", &doc.reg, keys, CIndexConditionList(TRUE),
                                   CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
    doc.reg.AddIndex(index);
    index->Build();

    WhenDialogShows([&](CDialog* dialog) {
        dialog->CheckRadioButton(IDC_CASE_UPPER, IDC_CASE_TOGGLE, IDC_CASE_UPPER);
        ClickButton(dialog, IDOK);
    });
    {
        // The fault holds only inside these braces: it covers the whole change and has ended
        // before the records are read back.
        CPagingFaultScope full(CPagingFault::write, 1, TRUE);
        ChangeCaseRecords(nullptr, *index, 0, CRecordIterator::kAllListed);
    }
    const char* const changed[] = {"AMBER", "BRAMBLE", "CINDER", "DUSTY", "EMBER"};
    // All five names must be in capitals, those whose pre-update objects could not be written to
    // disk included.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(std::string(LPCTSTR(doc.reg.GetRecord(r)->GetFieldText(kBulkName, 0))), changed[r]);
    int told = 0;
    // The recorder also holds the command's other messages, so those about the paging file are
    // picked out by their text.
    for (const std::string& text : messages.Texts())
        if (text.find("temporary paging file") != std::string::npos) {
            ++told;
            // The reason is taken from strerror because its wording depends on the C library and
            // the language.
            EXPECT_NE(text.find(std::strerror(ENOSPC)), std::string::npos) << text;
        }
    EXPECT_EQ(told, 1);
    // The failed write must not mark the document as unsound, since memory still held all that was
    // needed.
    EXPECT_TRUE(doc.GetUnsoundReason().IsEmpty());
    SetUiServices(nullptr);
}

} // namespace
