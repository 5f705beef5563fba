/*
 * Builds a register of six cavies with two indexes and puts a test's action in place of their
 * entry window. The record class and its schema refer to each other: the constructor takes the
 * schema, and the schema names the class to create. Opening a cavy's entry goes through a
 * file-wide pointer to the living CSelectorEntryWindows, notes the caption there and returns a run
 * object that calls the action later, when it is run. Link checks read the other cavies through
 * the register the record belongs to. The register is attached first, then filled, and the indexes
 * are laid over the finished records.
 */
#include "tests/ui/entry/SelectorFixtures.h"

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/records/RecordEntryWindow.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"

#include <iterator>
#include <memory>
#include <vector>

namespace {

// Declared ahead because the cavy's constructor needs the schema, while the schema's body needs
// the complete class.
const CRecordSchema& SelectorCavySchema();
// Set by the constructor of CSelectorEntryWindows and cleared by its destructor, whichever object
// it held, so one such object should live at a time.
CSelectorEntryWindows* g_pSelectorEntryWindows = nullptr;

// The window a cavy's entry opens: no window of its own, the test's action as the modal run.
class CSelectorEntryRun : public CRecordEntryWindow
{
public:
    // Owner and register are kept as references and must outlive the run.
    CSelectorEntryRun(CSelectorEntryWindows& owner, CRegister& reg, int r, BOOL bNew)
        : m_owner(owner), m_reg(reg), m_nRecord(r), m_bNew(bNew)
    {
    }
    // The action is looked up when the window runs, not when it is opened, so a test may set it in
    // between. With no action the run ends as if cancelled.
    BOOL RunModalOK() override { return m_owner.action ? m_owner.action(m_reg, m_nRecord, m_bNew) : FALSE; }
    // Read from the owner at the time of the call, so a change the action makes during the run is
    // seen.
    BOOL IsRecordModified() const override { return m_owner.modified; }

private:
    CSelectorEntryWindows& m_owner;
    CRegister& m_reg;
    int m_nRecord;
    BOOL m_bNew;
};

// Father and mother must be of the right sex, and no cavy may be its own ancestor.
class CSelectorCavy : public CRecord
{
    DECLARE_DYNCREATE(CSelectorCavy)
public:
    CSelectorCavy()
    {
        // The schema goes in first, so that SizeValueArrays has it to size by.
        m_pSchema = &SelectorCavySchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override
    {
        // The caller receives a new object and has to take charge of it.
        auto* copy = new CSelectorCavy;
        copy->CopyFrom(*this);
        return copy;
    }
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int, LPCTSTR caption, CWnd*) override
    {
        // Null means no entry window. The register is tested as well because the run object takes
        // a reference to it.
        if (!g_pSelectorEntryWindows || !m_pRegister) return nullptr;
        // Noted on opening, whether or not the run follows; a null caption is kept as an empty
        // string, so the list still counts the opening.
        g_pSelectorEntryWindows->captions.push_back(caption ? caption : "");
        return new CSelectorEntryRun(*g_pSelectorEntryWindows, *m_pRegister, m_nRecordNumber, newRecord);
    }
    // An empty string accepts the link; other text is the reason for refusing it. Fields other
    // than the two parents, and numbers without a record, are accepted unchecked.
    CString CheckLinkTarget(int fieldId, int linked) override
    {
        if ((fieldId != kSelectorFather && fieldId != kSelectorMother) || !m_pRegister ||
            !m_pRegister->HasRecord(linked))
            return CString();
        // Comes before the sex test, so a cavy linked to itself gets this message whatever its
        // sex.
        if (linked == m_nRecordNumber) return "A cavy cannot be its own parent.";
        const CString sex = m_pRegister->GetRecord(linked)->GetFieldText(kSelectorSex, 0);
        if (sex != (fieldId == kSelectorFather ? "m" : "f"))
            return fieldId == kSelectorFather ? "The father must be a male." : "The mother must be a female.";
        // Walk the new parent's ancestors; the register's records are few.
        std::vector<int> pending{linked};
        // The size is read anew on each turn because the list grows during the walk. Repeated
        // ancestors are not filtered out, so the limit of 64 also ends a walk through records that
        // already form a loop. Example: cavy 0 is to get father 1, whose father is 2, whose mother
        // is 0. The list goes from {1} to {1, 2}, and record 2's mother matches cavy 0, so the
        // link is refused.
        for (size_t at = 0; at < pending.size() && at < 64; ++at) {
            CRecord* ancestor = m_pRegister->GetRecord(pending[at]);
            if (!ancestor) continue;
            for (int parentField : {kSelectorFather, kSelectorMother}) {
                const int parent = ancestor->GetFieldInt(parentField, CRecordSchema::kNoRecord, 0);
                if (parent == m_nRecordNumber) return "That would make the cavy its own ancestor.";
                // An unset parent or one without a record ends that branch here.
                if (m_pRegister->HasRecord(parent)) pending.push_back(parent);
            }
        }
        return CString();
    }
};
IMPLEMENT_DYNCREATE(CSelectorCavy, CRecord)

const CRecordSchema& SelectorCavySchema()
{
    // Made on the first call and never deleted, so the references handed to registers and records
    // stay valid until the program ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kSelectorName, 0, "Name\nName\nName\nName\n20", "");
        made->AddTextField(kSelectorSex, 0, "Sex\nSex\nSex\nSex\n2", "");
        made->AddCountField(kSelectorRing, 0, "Ring\nRing\nRing\nRing\n6");
        made->AddTextField(kSelectorTitle, 0, "Title\nTitle\nTitle\nTitle\n20", "");
        made->AddTextField(kSelectorTitleStyle, 0, "Style\nStyle\nStyle\nStyle\n20", "");
        made->AddLinkField(kSelectorFather, 0, "Father\nFather\nFather\nFather\n20", 0, 1, "father", 1, 0);
        made->AddLinkField(kSelectorMother, 0, "Mother\nMother\nMother\nMother\n20", 0, 2, "mother", 2, 0);
        made->AddAdminFields();
        made->SetNameFormat("Ring <Ring>");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_strSingularName = "Cavy";
        made->m_strPluralName = "Cavies";
        made->m_dSelectorListFactor = 0.25;
        // RUNTIME_CLASS names the class without making a cavy, whose constructor would call this
        // function again while its static is still being initialised.
        made->m_pRecordClass = RUNTIME_CLASS(CSelectorCavy);
        return made;
    }();
    return *schema;
}

// A row's place in the table below becomes its record number, so reordering the rows would break
// the number lists given to the indexes.
struct CSelectorCavyRow
{
    const char* name;
    const char* sex;
};
constexpr CSelectorCavyRow kSelectorCavyRows[] = {{"Amber", "f"},  {"Bramble", "m"}, {"Cobnut", "m"},
                                                  {"Damson", "f"}, {"Elder", "m"},   {"Fennel", "f"}};

} // namespace

CSelectorCavies::CSelectorCavies(BOOL asAnimals)
{
    // Has to precede the attachment of the real register, which otherwise would take the first
    // type index.
    if (asAnimals) placeholder.Attach(table, SelectorCavySchema());
    reg.Attach(table, SelectorCavySchema());
    // Every trim drops or packs every record that is not pinned.
    reg.SetCacheLimit(0);
    for (int r = 0; r < int(std::size(kSelectorCavyRows)); ++r) {
        // The fields are filled before the record is placed, and the pointer is not used
        // afterwards, since with a cache limit of 0 the register need not keep the object in
        // memory.
        CRecord* record = reg.CreateRecordObject();
        record->SetFieldText(kSelectorName, kSelectorCavyRows[r].name);
        record->SetFieldText(kSelectorSex, kSelectorCavyRows[r].sex);
        record->SetFieldNumber(kSelectorRing, 100 + r);
        reg.m_allocated.Add(r);
        reg.PlaceRecord(CRegister::kAddRecord, r, record);
    }
    all = AddIndex("d-uniq", "Cavies", {0, 1, 2, 3, 4, 5});
    // These are the table rows marked "m". The list is written out by hand, so a change of sex in
    // the table needs a change here.
    males = AddIndex("d-males", "Males", {1, 2, 4});
}

CSelectorCavies::~CSelectorCavies() = default;

CRecordIndex* CSelectorCavies::AddIndex(LPCTSTR name, LPCTSTR description, std::initializer_list<int> numbers)
{
    CIndexItemList keys;
    keys.m_items.Add(CTextFieldType().CreateItem(kSelectorName));
    auto* index = new CRecordIndex(name, description, &reg, keys, CIndexConditionList(TRUE),
                                   CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
    reg.AddIndex(index);
    // The order is imposed, not sorted: although the key is the name, callers must pass the
    // numbers in name order if the index is to look sorted.
    index->SetEntryOrder(std::vector<int>(numbers));
    return index;
}

CString CSelectorCavies::NameOf(int r)
{
    // Fetches the record on each call, so no pointer is held across a cache trim; a missing record
    // gives an empty string.
    CRecord* record = reg.GetRecord(r);
    return record ? record->GetFieldText(kSelectorName, 0) : CString();
}

CSelectorEntryWindows::CSelectorEntryWindows()
{
    g_pSelectorEntryWindows = this;
}

CSelectorEntryWindows::~CSelectorEntryWindows()
{
    g_pSelectorEntryWindows = nullptr;
}
