/*
 * Builds the two record types and the filled register that the entry window tests work on. One
 * helper type fills either schema, and a flag adds the fields that only the full type has. A
 * record takes its schema from a shared static when it is constructed, and the register makes its
 * records through the same schema. The sheet runner hands an open sheet to the test from inside
 * its modal loop.
 */
#include "EntryTestRecord.h"

#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/ModalDialogs.h"
#include "text/NumberText.h"
#include "resources/record_entry.h"
#include "ui/entry/RecordPages.h"

IMPLEMENT_DYNCREATE(CEntryTestRecord, CRecord)
IMPLEMENT_DYNCREATE(CEntryPlainRecord, CRecord)

namespace {

struct CEntryTestType
{
    explicit CEntryTestType(BOOL full)
    {
        // The order matters: a group of radio buttons for a yes/no field takes its names from this
        // list in turn, so No is button 0, Yes is 1 and the unknown state is 2.
        choices.Add("No");
        choices.Add("Yes");
        choices.Add("Not known");
        schema.AddTextField(kEntryName, kFieldRequired | kFieldUniqueKey, "Name\nName\nName\nName\n20",
                            nullptr);
        schema.AddTextField(kEntryColour, kFieldRequired, "Colour\nColour\nColour\nColour\n20", nullptr);
        schema.AddTextField(kEntryBreed, kFieldRequired, "Breed\nBreed\nBreed\nBreed\n20", nullptr);
        schema.AddTextField(kEntryNotes, kFieldMultiLine, "Notes\nNotes\nNotes\nNotes\n0", nullptr);
        schema.AddUserTextFields1to3();
        schema.AddUserTextFields4to5();
        schema.AddUserDateFields();
        schema.AddUserFlagFields();
        schema.AddUserCurrencyFields();
        schema.AddUserCountFields();
        if (full) {
            schema.AddChoiceField(kEntryUnknownFlag, kFieldThreeState, "Show\nShow\nShow\nShow\n4", &choices,
                                  nullptr, -1, -1, -1);
            schema.AddChoiceField(kEntryPairFirst, 0, "Sold\nSold\nSold\nSold\n4", &choices, nullptr, -1, -1,
                                  -1);
            schema.AddChoiceField(kEntryPairSecond, 0, "Paid\nPaid\nPaid\nPaid\n4", &choices, nullptr, -1, -1,
                                  -1);
            schema.AddTimeField(kEntryTime, 0, "Fed at\nFed at\nFed at\nFed\n5");
            schema.AddLinkField(kEntrySire, 0, "Sire\nSire\nSire\nSire\n20", 0, 1, "sire", 0, 0);
            schema.AddAdminFields();
            // The three counts need consecutive ids, because GetCountedLinks works out the link
            // from the id: field 10 gives 10 - 10 + 1 = link 1, and field 12 gives link 3.
            schema.AddPlainField(kEntryCountFirst, kFieldLinkCount, "Sons\nSons\nSons\nSons\n4");
            schema.AddPlainField(kEntryCountFirst + 1, kFieldLinkCount,
                                 "Daughters\nDaughters\nDaughters\nDtrs\n4");
            schema.AddPlainField(kEntryCountFirst + 2, kFieldLinkCount,
                                 "Litters\nLitters\nLitters\nLitters\n4");
        }
        schema.SetNameFormat("<Name>");
        schema.Finish();
        schema.m_nRecordTag = full ? 0x9E : 0x9F;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = full ? "Cavy" : "Plain";
        schema.m_strSingularName = full ? "cavy" : "plain";
        schema.m_strPluralName = full ? "cavies" : "plains";
        schema.m_pRecordClass = full ? RUNTIME_CLASS(CEntryTestRecord) : RUNTIME_CLASS(CEntryPlainRecord);
    }
    // Declared before the schema, which is given its address: members are destroyed in reverse
    // order, so the list outlives the schema.
    CStringArray choices;
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& EntryTestSchema()
{
    // Built on the first call and kept until the program ends, as records hold a pointer to the
    // schema inside it.
    static CEntryTestType type(TRUE);
    return type.schema;
}

const CRecordSchema& EntryPlainSchema()
{
    static CEntryTestType type(FALSE);
    return type.schema;
}

CEntryTestRecord::CEntryTestRecord()
{
    // The schema has to be set first, as SizeValueArrays is given nothing but the record itself to
    // go by.
    m_pSchema = &EntryTestSchema();
    SizeValueArrays();
}

CRecord* CEntryTestRecord::Clone() const
{
    auto* copy = new CEntryTestRecord;
    copy->CopyFrom(*this);
    return copy;
}

void CEntryTestRecord::GetFlagPairChoices(int, CStringArray& texts) const
{
    // The position is twice the first field's value plus the second's: sold but unpaid is 2 * 1 +
    // 0 = 2. The fifth text is for both fields being empty.
    for (const char* text : {"Kept, unpaid", "Kept, paid", "Sold, unpaid", "Sold, paid", "Not known"})
        texts.Add(text);
}

CRecordEntryWindow* CEntryTestRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                      CWnd* pParent)
{
    auto* sheet = new CRecordEntrySheet(this, newRecord, entryFlags, caption, pParent);
    // The pages below are made with new and no pointer to them is kept here, so this flag leaves
    // their release to the sheet.
    sheet->m_bOwnPages = TRUE;
    sheet->AddPage(new CRecordNotesPage(this, IDD_RECORD_NOTES_PAGE));
    sheet->AddPage(new CRecordUserFieldsPage(this, IDD_RECORD_USER_FIELDS_PAGE));
    sheet->AddPage(new CRecordAdminPage(this, IDD_RECORD_ADMIN_PAGE));
    return sheet;
}

CEntryPlainRecord::CEntryPlainRecord()
{
    m_pSchema = &EntryPlainSchema();
    SizeValueArrays();
}

CRecord* CEntryPlainRecord::Clone() const
{
    auto* copy = new CEntryPlainRecord;
    copy->CopyFrom(*this);
    return copy;
}

CEntryRegister::CEntryRegister(const CRecordSchema& schema, int count)
{
    // The register must know its schema before it can create records of the right class.
    reg.Attach(table, schema);
    for (int r = 0; r < count; ++r) {
        CRecord* pRecord = reg.CreateRecordObject();
        pRecord->SetFieldText(kEntryName, "R" + IntToString(r));
        // Colour and breed are filled as well because the schema marks them as required.
        pRecord->SetFieldText(kEntryColour, "Red");
        pRecord->SetFieldText(kEntryBreed, "Rex");
        reg.m_allocated.Add(r);
        reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
    }
}

INT_PTR EntryRunSheet(CRecordSheet& sheet, const std::function<void(CRecordSheet&)>& act)
{
    // Registered before DoModal, which returns only when the sheet has closed. For the same reason
    // `act` has to end the sheet itself.
    WhenDialogShows([&](CDialog* dialog) { act(*dynamic_cast<CRecordSheet*>(dialog)); });
    return sheet.DoModal();
}
