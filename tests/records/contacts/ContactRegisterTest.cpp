/*
 * Takes contact records through a whole register: they are created, filled, committed and read
 * back, and what the commit adds to them is checked. Each test builds its own CContactDatabase, so
 * record numbers such as 0 and 7 can be written out. Writing happens between BeginTableTransaction
 * and EndTableTransaction, and the results are read once the transaction has ended. The small pet
 * record type is there to give contacts something that links to them.
 */
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/ConditionList.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "text/NamedStringMap.h"

#include <gtest/gtest.h>

using namespace contact_fields;

namespace {

// Pets whose owner link (link id 4) points at a contact.
constexpr int kPetOwner = 24;

class CPetRecord : public CRecord
{
    DECLARE_DYNCREATE(CPetRecord)
public:
    CPetRecord();
    // Pets are only created and committed here, never opened for an update or copied by the tests.
    CRecord* Clone() const override { return nullptr; }
};

const CRecordSchema& PetSchema()
{
    // Built on the first call and kept until the process ends, because every pet holds a bare
    // pointer to it. Finish comes after the last field has been added.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(15, 0, "Name\nName\nName\nName\n20", "");
        made->AddLinkField(kPetOwner, 0, "Owner\nOwner\nOwner\nOwner\n20", 0, 4, "owner", 0, 0);
        made->Finish();
        made->m_nRecordTag = 0x9D;
        made->m_nRecordVersion = 1;
        made->m_pRecordClass = RUNTIME_CLASS(CPetRecord);
        return made;
    }();
    return *schema;
}

IMPLEMENT_DYNCREATE(CPetRecord, CRecord)

CPetRecord::CPetRecord()
{
    // SizeValueArrays takes no argument, so the schema has to be in place before it is called.
    m_pSchema = &PetSchema();
    SizeValueArrays();
}

// The table is declared before the register attached to it, so it is constructed first and
// destroyed last.
struct CContactDatabase
{
    CContactDatabase() { contacts.Attach(table, ContactSchema()); }
    CRegisterTable table;
    CRegister contacts;
};

TEST(ContactRegister, SavingKeepsTheHiddenFlagsOfEmailAndWebsite)
{
    CContactDatabase db;
    BeginTableTransaction(db.table, 0);
    CRecord* added = db.contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    ASSERT_NE(added, nullptr);
    added->SetFieldText(kSurname, "Smith");
    added->SetFieldText(kEmail, "smith@example.org");
    added->SetFieldText(kWebsite, "www.example.org");
    // The number is noted before the commit, so the record pointer is not used once it has been
    // handed to the register.
    const int r = added->m_nRecordNumber;
    db.contacts.CommitNewRecord(added);
    EndTableTransaction(db.table, TRUE, 0, FALSE);
    // The test never sets these two flags: committing derives them from the email and website
    // texts.
    EXPECT_EQ(db.contacts.GetRecord(r)->GetFieldInt(kHasEmail, -1, 0), 1);
    EXPECT_EQ(db.contacts.GetRecord(r)->GetFieldInt(kHasWebsite, -1, 0), 1);

    BeginTableTransaction(db.table, 0);
    CRecord* copy = db.contacts.BeginUpdate(r);
    // Only the website is cleared, so the second commit must take its flag from 1 to 0 and leave
    // the email flag at 1.
    copy->ClearField(kWebsite);
    db.contacts.CommitUpdate(copy);
    EndTableTransaction(db.table, TRUE, 0, FALSE);
    EXPECT_EQ(db.contacts.GetRecord(r)->GetFieldInt(kHasEmail, -1, 0), 1);
    EXPECT_EQ(db.contacts.GetRecord(r)->GetFieldInt(kHasWebsite, -1, 0), 0);
}

TEST(ContactRegister, ARecordIsNamedByItsFullName)
{
    CContactDatabase db;
    BeginTableTransaction(db.table, 0);
    CRecord* added = db.contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    added->SetFieldText(kTitle, "Mr");
    added->SetFieldText(kSurname, "Smith");
    const int r = added->m_nRecordNumber;
    db.contacts.CommitNewRecord(added);
    EndTableTransaction(db.table, TRUE, 0, FALSE);
    // With no forenames the title and surname are joined by one space, with no gap for the empty
    // part.
    EXPECT_STREQ(db.contacts.GetRecordName(r), "Mr Smith");
}

TEST(ContactRegister, SampleDataAddsSeventeenContactsWithTheirNamesSplit)
{
    CContactDatabase db;
    CNamedStringMap terms;
    // Carets part title, forenames and surname. In the address a plain comma starts a new line,
    // while a comma after a backslash stays in the text, giving "1 Mill Lane" and then "Fenby,
    // Lincs".
    terms.SetAt("DomesticBreeder1Name", "Mr^John^Smith");
    terms.SetAt("DomesticBreeder1Address", "1 Mill Lane, Fenby\\, Lincs");
    terms.SetAt("DomesticCountry", "England");
    // Two leading carets leave title and forenames empty, so the whole text becomes the surname.
    terms.SetAt("Vet1Name", "^^Fenby Vets");
    BeginTableTransaction(db.table, 0);
    CContactRecord().AddSampleData(db.contacts, terms);
    EndTableTransaction(db.table, TRUE, 0, FALSE);
    // All seventeen contacts are added although only four terms are supplied.
    ASSERT_EQ(db.contacts.m_allocated.GetCount(), 17);
    CRecord* first = db.contacts.GetRecord(0);
    EXPECT_STREQ(first->GetFieldText(kTitle, 0), "Mr");
    EXPECT_STREQ(first->GetFieldText(kForenames, 0), "John");
    EXPECT_STREQ(first->GetFieldText(kSurname, 0), "Smith");
    EXPECT_STREQ(first->GetFieldText(kAddress, 0), "1 Mill Lane\r\nFenby, Lincs");
    EXPECT_STREQ(first->GetFieldText(kCountry, 0), "England");
    EXPECT_EQ(first->GetFieldInt(kIsBreeder, -1, 0), 1);
    EXPECT_EQ(first->GetFieldInt(kIsStudOwner, -1, 0), 1);
    EXPECT_EQ(first->GetFieldInt(kIsJudge, -1, 0), 0);
    CRecord* vet = db.contacts.GetRecord(7);
    EXPECT_STREQ(vet->GetFieldText(kSurname, 0), "Fenby Vets");
    EXPECT_EQ(vet->GetFieldInt(kIsVet, -1, 0), 1);
}

TEST(ContactRegister, LinkedNameCriteriaFindTheRecordsOfContactsOfThatName)
{
    CContactDatabase db;
    CRegister pets;
    pets.Attach(db.table, PetSchema());
    CRegisterLinks links(db.table);
    // The links object is local, so the pointer is set back to null at the end of the test.
    SetLinkedRecords(&links);
    BeginTableTransaction(db.table, 0);
    // Two contacts named Smith, one with forenames; a pet owned by each.
    int owners[2];
    const LPCTSTR forenames[] = {"", "Ann"};
    for (int i = 0; i < 2; ++i) {
        CRecord* contact = db.contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        contact->SetFieldText(kSurname, "Smith");
        // An empty entry leaves the forenames field untouched instead of storing an empty text.
        if (*forenames[i]) contact->SetFieldText(kForenames, forenames[i]);
        owners[i] = contact->m_nRecordNumber;
        db.contacts.CommitNewRecord(contact);
        CRecord* pet = pets.CreateRecord(nullptr, nullptr, 0, nullptr);
        // Pet i is linked to owner i, so pet numbers 0 and 1 run parallel to the owners array.
        pet->SetFieldLink(kPetOwner, owners[i]);
        pets.CommitNewRecord(pet);
    }
    EndTableTransaction(db.table, TRUE, 0, FALSE);

    // Both owners share a surname, so a criterion on the surname alone would accept both pets. For
    // the Smith without forenames pet 0 must match and pet 1, owned by Ann Smith, must not; for
    // Ann it is the other way round.
    for (int i = 0; i < 2; ++i) {
        CFieldConditionList conditions;
        auto* owner = static_cast<CContactRecord*>(db.contacts.GetRecord(owners[i]));
        ASSERT_TRUE(owner->AddNameSearchCriterion(conditions, kPetOwner));
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(pets.GetRecord(p)->MatchesConditions(conditions, FALSE, 0), p == i) << i << p;
    }
    SetLinkedRecords(nullptr);
}

} // namespace
