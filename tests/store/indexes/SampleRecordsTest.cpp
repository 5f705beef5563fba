/*
 * Tests the filling of registers from flat tables of text, where a column holds the text of one
 * field and a row becomes one record. Two small schemas link to each other, so filling one
 * register can also find or add records in the other. CSampleDatabase ties the table, both
 * registers and the text terms together, and its Add wraps a fill in a transaction. The tests then
 * read the records back, or compare RegisterState and stored bytes taken before and after a
 * roll-back or a reload.
 */
#include "store/indexes/RecordIndex.h"
#include "store/indexes/SampleRecords.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/ConditionList.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "persist/ByteBuffer.h"
#include "tests/persist/ArchiveHex.h"
#include "text/NamedStringMap.h"

#include <gtest/gtest.h>

#include <memory>

using namespace archive_hex;

namespace {

// Contacts (type 0) are unique by their three name parts and link to an animal; animals (type 1) are
// unique by name and link to a breeder.
constexpr int kTitle = 94;
constexpr int kForenames = 95;
constexpr int kSurname = 96;
constexpr int kAddress = 102;
// A column with this id takes caret text such as "Mrs^Ann^Hay", whose parts are then found in
// kTitle, kForenames and kSurname.
constexpr int kFullName = 332;
constexpr int kAnimalName = 15;
constexpr int kPetLink = 27;
constexpr int kBreederLink = 28;
constexpr int kVisited = 378;
constexpr int kFriendly = 383;
constexpr int kDateCreated = 436;
constexpr int kDateUpdated = 438;

// Declared ahead because the constructors below need the schemas, while the schema definitions
// need the complete classes for RUNTIME_CLASS.
const CRecordSchema& SampleContactSchema();
const CRecordSchema& SampleAnimalSchema();

class CSampleContact : public CRecord
{
    DECLARE_DYNCREATE(CSampleContact)
public:
    CSampleContact()
    {
        // The schema is set first, since SizeValueArrays gets no argument and has to go by what
        // the record already holds.
        m_pSchema = &SampleContactSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
    // Turns three name parts into three conditions, one for each unique key field, so a contact
    // matches on its whole name and not on the surname alone.
    BOOL BuildContactNameCriteria(CFieldConditionList& conditions, LPCTSTR title, LPCTSTR forenames,
                                  LPCTSTR surname) const override
    {
        const std::pair<int, LPCTSTR> parts[] = {
            {kTitle, title}, {kForenames, forenames}, {kSurname, surname}};
        for (const auto& [fieldId, part] : parts) {
            auto condition = std::make_unique<CTextFieldCondition>();
            condition->m_nFieldId = fieldId;
            // An empty part demands an empty field: "^Bob^Low" must not match a contact titled
            // "Mr". The part is dereferenced here, so it may be empty but not null.
            condition->m_nMode = *part ? CFieldCondition::kSpecific : CFieldCondition::kNoValue;
            // Ignoring case is what lets "mr^tom^ash" find the contact made from "Mr^Tom^Ash".
            condition->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
            condition->m_strPattern = part;
            // release() gives the condition up, so from here on the list holds the only pointer to
            // it.
            conditions.Add(condition.release());
        }
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CSampleContact, CRecord)

class CSampleAnimal : public CRecord
{
    DECLARE_DYNCREATE(CSampleAnimal)
public:
    CSampleAnimal()
    {
        m_pSchema = &SampleAnimalSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CSampleAnimal, CRecord)

const CRecordSchema& SampleContactSchema()
{
    // Built once, on the first call, and not deleted, so the pointers that records keep to it stay
    // valid until the program ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kTitle, kFieldUniqueKey, "Title\nTitle\nTitle\nTitle\n8", "");
        made->AddTextField(kForenames, kFieldUniqueKey, "Forenames\nForenames\nForenames\nFirst\n20", "");
        made->AddTextField(kSurname, kFieldUniqueKey, "Surname\nSurname\nSurname\nLast\n20", "");
        made->AddTextField(kAddress, 0, "Address\nAddress\nAddress\nAddr\n40", "");
        made->AddDateField(kVisited, 0, "Visited\nVisited\nVisited\nVisited\n10");
        // Static because the field is given the address of the list, and the schema outlives this
        // lambda. The order matters: "No" is value 0 and "Yes" is value 1.
        static CStringArray choices;
        choices.Add("No");
        choices.Add("Yes");
        made->AddChoiceField(kFriendly, 0, "Friendly\nFriendly\nFriendly\nFr\n4", &choices, nullptr, -1, -1,
                             -1);
        made->AddLinkField(kPetLink, 0, "Pet\nPet\nPet\nPet\n20", 1, 1, "pet", 0, 0);
        made->AddAdminFields();
        made->SetNameFormat("<Last>");
        made->Finish();
        made->m_nRecordTag = 0x9A;
        made->m_nRecordVersion = 1;
        // Objects can be created from this class pointer at run time, which is why the class has
        // the DYNCREATE macros and a default constructor.
        made->m_pRecordClass = RUNTIME_CLASS(CSampleContact);
        return made;
    }();
    return *schema;
}

// Built in the same way as the contact schema, but with a single unique key, so the name alone
// identifies an animal.
const CRecordSchema& SampleAnimalSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kAnimalName, kFieldUniqueKey, "Name\nName\nName\nName\n20", "");
        made->AddLinkField(kBreederLink, 0, "Breeder\nBreeder\nBreeder\nBreeder\n20", 0, 2, "breeder", 0, 0);
        made->AddAdminFields();
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9B;
        made->m_nRecordVersion = 1;
        made->m_pRecordClass = RUNTIME_CLASS(CSampleAnimal);
        return made;
    }();
    return *schema;
}

// An empty database with both registers attached and indexed, so that a test can start filling at
// once.
struct CSampleDatabase
{
    CSampleDatabase()
    {
        // Contacts are attached first and animals second, in line with types 0 and 1, the numbers
        // that the link fields use for their targets.
        contacts.Attach(table, SampleContactSchema());
        animals.Attach(table, SampleAnimalSchema());
        CreateUniquenessIndex(contacts, CColumnList());
        CreateUniquenessIndex(animals, CColumnList());
        // Text holding ~Animal~ gets "Cavy" in its place.
        terms.SetAt("Animal", "Cavy");
    }
    // Adds the rows in a committed transaction of their own.
    void Add(CRegister& reg, const int* fields, int fieldCount, const LPCTSTR* texts, int rows)
    {
        BeginTableTransaction(table, 0);
        // The texts lie row after row and only a pointer is passed, so the caller must supply rows
        // times fieldCount entries: 2 rows of 6 fields need 12.
        AddSampleRecords(reg, terms, fields, fieldCount, texts, rows);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    // Record r must exist, as the pointer from GetRecord is used unchecked.
    CString Text(CRegister& reg, int r, int fieldId)
    {
        return reg.GetRecord(r)->GetFieldText(fieldId, CFieldType::kCurrentValues);
    }

    // Declared before the registers, so it is constructed before them and destroyed after them;
    // both are attached to it.
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    CNamedStringMap terms;
};

// The closing 0 is no field id: its column is read past, which the text "ignored" in the first row
// shows.
const int kContactFields[] = {kFullName, kAddress, kPetLink, kVisited, kFriendly, 0};
// In the address a comma starts a new line and the spaces around it are dropped, while a backslash
// keeps the comma as text. So "1 Mill Lane, Fenby\, Lincs,  LN1 2AB " becomes three lines, the
// second being "Fenby, Lincs".
const LPCTSTR kContactRows[] = {
    "Mrs^Ann^Hay",
    "1 Mill Lane, Fenby\\, Lincs,  LN1 2AB ",
    "Bramble",
    "03/04/2001",
    "y",
    "ignored",
    "^Bob^Low",
    "",
    "bramble",
    "someday",
    "",
    "",
};

// The second run must find both contacts by their name parts and update them. Were they added
// again, the counts would rise from 2 and 1.
TEST(SampleRecords, AddingTheSameTableTwiceUpdatesTheRecordsItAddedFirst)
{
    CSampleDatabase db;
    db.Add(db.contacts, kContactFields, 6, kContactRows, 2);
    ASSERT_EQ(db.contacts.m_allocated.GetCount(), 2);
    // The second animal name differs in case only: it names the animal the first row added.
    ASSERT_EQ(db.animals.m_allocated.GetCount(), 1);
    CRecord* ann = db.contacts.GetRecord(0);
    EXPECT_EQ(db.Text(db.contacts, 0, kTitle), "Mrs");
    EXPECT_EQ(db.Text(db.contacts, 0, kSurname), "Hay");
    EXPECT_EQ(db.Text(db.contacts, 0, kAddress), "1 Mill Lane\r\nFenby, Lincs\r\nLN1 2AB");
    // A link reads as the number of the record it points to. Bramble is animal 0, so the -1 passed
    // here cannot be mistaken for a real link.
    EXPECT_EQ(ann->GetFieldInt(kPetLink, -1, 0), 0);
    EXPECT_EQ(db.contacts.GetRecord(1)->GetFieldInt(kPetLink, -1, 0), 0);
    // "y" is enough to choose "Yes", the entry at position 1.
    EXPECT_EQ(ann->GetFieldInt(kFriendly, -1, 0), 1);
    CPartialDate visited;
    ann->GetFieldTripleOrDefault(visited, kVisited, CPartialDate(), 0);
    EXPECT_EQ(visited.Format("dd/mm/yyyy"), "03/04/2001");
    // A date not in the sample format keeps the field's default: empty.
    EXPECT_TRUE(db.contacts.GetRecord(1)->IsFieldEmpty(kVisited, 0));
    EXPECT_FALSE(ann->IsFieldEmpty(kDateCreated, 0));

    // An old update stamp, so that the second run's stamp shows.
    BeginTableTransaction(db.table, 0);
    // The copy takes the record's place in the register, so the checks after this fetch record 0
    // again and no longer use `ann`.
    CRecord* copy = db.contacts.BeginUpdate(0);
    CPartialDate old;
    ASSERT_TRUE(old.Parse("01/01/2000", "dd/mm/yyyy", FALSE));
    copy->SetFieldDate(kDateUpdated, old);
    copy->SetFieldDate(kDateCreated, old);
    db.contacts.CommitUpdate(copy);
    EndTableTransaction(db.table, TRUE, 0, FALSE);

    db.Add(db.contacts, kContactFields, 6, kContactRows, 2);
    EXPECT_EQ(db.contacts.m_allocated.GetCount(), 2);
    EXPECT_EQ(db.animals.m_allocated.GetCount(), 1);
    CPartialDate created, updated;
    db.contacts.GetRecord(0)->GetFieldTripleOrDefault(created, kDateCreated, CPartialDate(), 0);
    db.contacts.GetRecord(0)->GetFieldTripleOrDefault(updated, kDateUpdated, CPartialDate(), 0);
    // An update keeps the creation date. The update stamp is only required to differ from the old
    // date, so the result does not depend on the day of the run.
    EXPECT_EQ(created.Format("dd/mm/yyyy"), "01/01/2000");
    EXPECT_NE(updated.Format("dd/mm/yyyy"), "01/01/2000");
}

// Clover's breeder text has no surname, so no contact is made for it. Daisy's adds contact 0, and
// Fern's finds that contact again despite the different case, which leaves a single contact for
// three animals.
TEST(SampleRecords, AContactTextWithoutASurnameLeavesTheLinkEmpty)
{
    CSampleDatabase db;
    const int fields[] = {kAnimalName, kBreederLink};
    const LPCTSTR rows[] = {"Clover", "Mr^Tom^", "Daisy", "Mr^Tom^Ash", "Fern", "mr^tom^ash"};
    db.Add(db.animals, fields, 2, rows, 3);
    EXPECT_TRUE(db.animals.GetRecord(0)->IsFieldEmpty(kBreederLink, 0));
    EXPECT_EQ(db.contacts.m_allocated.GetCount(), 1);
    EXPECT_EQ(db.animals.GetRecord(1)->GetFieldInt(kBreederLink, -1, 0), 0);
    EXPECT_EQ(db.animals.GetRecord(2)->GetFieldInt(kBreederLink, -1, 0), 0);
    // "^^" splits into three empty parts; like an empty animal name, it gives no record and adds
    // none.
    EXPECT_EQ(FindOrAddContactByName(db.contacts, "^^"), CRegister::kNoRecord);
    EXPECT_EQ(FindOrAddAnimalByName(db.animals, ""), CRegister::kNoRecord);
}

TEST(SampleRecords, TermsAreSubstitutedAFewPassesAtMost)
{
    CSampleDatabase db;
    // A term whose text holds its own placeholder would never run out of tildes.
    db.terms.SetAt("Loop", "~Loop~!");
    const int fields[] = {kAnimalName};
    // An unknown term merely loses its tildes, so the first text ends as "Cavy Unknown".
    const LPCTSTR rows[] = {"~Animal~ ~Unknown~", "~Loop~"};
    db.Add(db.animals, fields, 1, rows, 2);
    EXPECT_EQ(db.Text(db.animals, 0, kAnimalName), "Cavy Unknown");
    // Each pass turns "~Loop~" into "~Loop~!" and adds one more mark at the end. The first six
    // characters stay the same, so the check holds whatever the number of passes.
    EXPECT_EQ(db.Text(db.animals, 1, kAnimalName).Left(6), "~Loop~");
}

TEST(SampleRecords, SplitCaretTextGivesThreePartsAndSkipsMissingOuts)
{
    struct
    {
        LPCTSTR text;
        LPCTSTR first, second, third;
    } cases[] = {
        {"a^b^c", "a", "b", "c"},
        {"^^c^d", "", "", "c^d"},
        {"a^b", "a", "b", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        // Starting from "x" shows that a missing part is written as empty and not just left alone.
        CString first = "x", second = "x", third = "x";
        SplitCaretText(c.text, &first, &second, &third);
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
        EXPECT_EQ(third, c.third) << c.text;
    }
    CString surname;
    SplitCaretText("Dr^Jo^Smith", nullptr, nullptr, &surname);
    EXPECT_EQ(surname, "Smith");
}

// What a register holds that its stored form must carry: the sets, and each record's packed values
// and back-references.
std::string RegisterState(CRegister& reg)
{
    // Sets are compared in their stored form, which covers the members of both without walking
    // them.
    std::string state = Stored([&](CArchive& ar) {
        reg.m_allocated.Serialize(ar);
        reg.m_tagged.Serialize(ar);
    });
    for (int r = 0; r <= reg.m_allocated.GetHighestMember(); ++r) {
        CRecord* record = reg.GetRecord(r);
        if (!record) continue;
        CByteBuffer packed;
        record->PackValues(&reg, packed);
        // The record number and separators keep the packed bytes of neighbouring records apart.
        // The size is passed explicitly, as packed values may contain zero bytes that would
        // otherwise end the string.
        state += "|" + std::to_string(r) + ":" +
                 std::string(reinterpret_cast<const char*>(packed.GetData()), packed.GetSize());
        // Back-references are written in array order, so a roll-back that restored them in another
        // order would show as a difference.
        for (INT_PTR i = 0; i < record->m_backReferences.GetSize(); ++i)
            state += "," + std::to_string(record->m_backReferences[i]);
    }
    return state;
}

// Takes the state and stored bytes of both registers, makes changes that are rolled back, and
// loads the earlier bytes into a second database. Both the rolled-back and the loaded registers
// must then equal the first state.
TEST(SampleRecords, ASampleFilledRegisterSurvivesARollBackAndTheArchive)
{
    InstallRecordIndexes();
    CSampleDatabase db;
    db.Add(db.contacts, kContactFields, 6, kContactRows, 2);
    db.contacts.SetTag(1, TRUE);
    const std::string contactsState = RegisterState(db.contacts);
    const std::string animalsState = RegisterState(db.animals);
    const auto store = [](CRegister& reg) { return Stored([&](CArchive& ar) { reg.Serialize(ar); }); };
    const std::string storedContacts = store(db.contacts);
    const std::string storedAnimals = store(db.animals);

    BeginTableTransaction(db.table, 0);
    CRecord* copy = db.contacts.BeginUpdate(0);
    copy->SetFieldText(kSurname, "Changed");
    // Dropping the link also touches the animal, whose back-reference has to return with the
    // roll-back.
    copy->SetFieldLink(kPetLink, CRegister::kNoRecord);
    db.contacts.CommitUpdate(copy);
    // Thistle is not yet an animal, so this one contact row adds a record to each register and the
    // roll-back has to undo both.
    const LPCTSTR more[] = {"^Cy^Oak", "", "Thistle", "", "n", ""};
    AddSampleRecords(db.contacts, db.terms, kContactFields, 6, more, 1);
    db.contacts.SetTag(0, TRUE);
    EndTableTransaction(db.table, FALSE, 0, FALSE);

    CSampleDatabase read;
    // The constructor has already given these registers indexes, so they are emptied before the
    // archive fills them.
    read.contacts.DeleteContents();
    read.animals.DeleteContents();
    Loaded(storedContacts, [&](CArchive& ar) {
        // The flag belongs to the archive object, so each load sets it anew, before Serialize
        // reads anything.
        ar.m_bNewFormat = TRUE;
        read.contacts.Serialize(ar);
    });
    Loaded(storedAnimals, [&](CArchive& ar) {
        ar.m_bNewFormat = TRUE;
        read.animals.Serialize(ar);
    });
    EXPECT_EQ(RegisterState(db.contacts), contactsState);
    EXPECT_EQ(RegisterState(db.animals), animalsState);
    EXPECT_EQ(RegisterState(read.contacts), contactsState);
    EXPECT_EQ(RegisterState(read.animals), animalsState);
    // Storing the loaded registers again must give the same bytes, which also covers what
    // RegisterState leaves out.
    EXPECT_EQ(store(read.contacts), storedContacts);
    EXPECT_EQ(store(read.animals), storedAnimals);
}

} // namespace
