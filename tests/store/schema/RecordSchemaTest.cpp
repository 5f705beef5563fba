/*
 * Builds record schemas by hand and checks how they file their fields. Each Add call stores a
 * definition, puts the field id into purpose lists according to its flags and may register a name
 * under the definition's key line. AddLinkedFieldNames then passes linkable names on to another
 * schema, and Finish sorts the link keys and builds the reverse lookups, so it comes after the
 * last Add. The other tests cover queries on field contents, record numbers, formats and selector
 * creation.
 */
#include "store/schema/RecordSchema.h"

#include "store/schema/FieldFlags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Copies the ids into a vector of DWORD, so that lists of different array types compare with one
// kind of expected value.
template <class Array> std::vector<DWORD> IdsOf(const Array& ids)
{
    return std::vector<DWORD>(ids.begin(), ids.end());
}

bool Holds(const CIdArray& list, int id)
{
    // Find works on a list whose reverse lookup has not been built, as is the case for schemas
    // here that were never finished.
    return list.Find(id) >= 0;
}

// The purpose lists a field went into, by name.
std::vector<std::string> ListsOf(const CRecordSchema& schema, int id)
{
    const struct
    {
        const char* name;
        const CIdArray& list;
    } lists[] = {
        {"stored", schema.m_storedFields},           {"user", schema.m_userFields},
        {"sortable", schema.m_sortableFields},       {"visible sortable", schema.m_visibleSortableFields},
        {"selectable", schema.m_selectableFields},   {"visible selectable", schema.m_visibleSelectableFields},
        {"replaceable", schema.m_replaceableFields}, {"columns", schema.m_columnFields},
        {"required", schema.m_requiredFields},       {"unique key", schema.m_uniqueKeyFields},
        {"hidden", schema.m_hiddenFields},           {"computed", schema.m_computedFields},
        {"0x100", schema.m_list100Fields},           {"links", schema.m_linkFields},
        {"0x200", schema.m_list200Fields},           {"three-state", schema.m_threeStateFields},
        {"link counts", schema.m_linkCountFields},
    };
    // Names come out in the order of the table above, not in the order of filing, so expected
    // lists must follow the table.
    std::vector<std::string> names;
    for (const auto& list : lists) {
        if (Holds(list.list, id)) names.push_back(list.name);
    }
    return names;
}

using Lists = std::vector<std::string>;

TEST(RecordSchema, FlagsFileEachFieldIntoItsLists)
{
    // Bits combine rather than add up: 0x40 alone means computed, but with 0x200000 the field goes
    // into the link counts instead, and neither is stored. Adding 0x1 to 0x2 | 0x4 hides the
    // field, which takes away the visible lists, the replaceable list and the name.
    const struct
    {
        DWORD flags;
        Lists lists;
        bool named;
    } cases[] = {
        {0x200040, {"link counts"}, false},
        {0x40, {"computed"}, false},
        {0x1 | 0x2 | 0x4, {"stored", "sortable", "selectable", "hidden"}, false},
        {0x4 | 0x400000, {"stored", "selectable", "visible selectable"}, true},
        {0x2 | 0x4,
         {"stored", "sortable", "visible sortable", "selectable", "visible selectable", "replaceable"},
         true},
        {0x8 | 0x10 | 0x20 | 0x80, {"stored", "user", "columns", "required", "unique key"}, true},
        {0x100 | 0x200 | 0x400 | 0x800, {"stored", "0x100", "0x200"}, true},
        {0, {"stored"}, true},
    };
    for (const auto& c : cases) {
        // A new schema for each case, since field 42 would otherwise keep the lists and name of
        // the case before.
        CRecordSchema schema;
        schema.AddDateField(42, c.flags, "Label\nName\nColumn\nKey\n10");
        EXPECT_EQ(ListsOf(schema, 42), c.lists) << std::hex << c.flags;
        EXPECT_EQ(schema.m_names.PLookup("Key") != nullptr, c.named) << std::hex << c.flags;
        EXPECT_EQ(schema.m_fieldFlags[42], c.flags);
        EXPECT_TRUE(Holds(schema.m_dateFields, 42));
        EXPECT_EQ(schema.GetDefinitionLine(42, 1), "Name");
    }
    // 0x400 makes a named field's key linkable.
    CRecordSchema schema;
    // 0x53E contains 0x400. It is not hidden or computed and has a key line, so it has a name to
    // link.
    schema.AddTextField(96, 0x53E, "Surname\nSurname\nSurname\nSurname\n20", nullptr);
    EXPECT_EQ(schema.m_linkableKeys.GetSize(), 1);
    // The flag three-state list takes flag fields only.
    schema.AddChoiceField(17, 0x100000, "Sex\nSex\nSex\nSex\n4", nullptr, nullptr, 3584, 3840, 4096);
    schema.AddDateField(30, 0x100000, "Born\nBorn\nBorn\nBorn\n10");
    EXPECT_EQ(IdsOf(schema.m_threeStateFields), (std::vector<DWORD>{17}));
}

TEST(RecordSchema, LinkFieldsHaveKeysButNoNames)
{
    CRecordSchema schema;
    // Flags 14 are 0x2 | 0x4 | 0x8: sortable, selectable and a column. The visible and replaceable
    // lists follow because 0x1 is not set.
    schema.AddLinkField(27, 14 | 0x400, "~Father~\n~Father~\n~Father~\nFather\n28", 1, 1, "~father~", 1,
                        35248);
    // After the definition come the target, the link id, the link name, the restriction and the
    // command. Here the target is 0, the link id 8 and the restriction 32.
    schema.AddLinkField(26, 14, "Usual Vet\nUsual Vet\nVet\nUsualVet\n20", 0, 8, "usual vet", 32, 33182);
    EXPECT_TRUE(schema.m_names.IsEmpty());
    EXPECT_EQ(schema.m_linkableKeys.GetSize(), 0) << "0x400 does not make a link field linkable";
    EXPECT_EQ(ListsOf(schema, 27), (Lists{"stored", "sortable", "visible sortable", "selectable",
                                          "visible selectable", "replaceable", "columns", "links"}));
    ASSERT_EQ(schema.m_linkKeys.GetSize(), 2);
    EXPECT_EQ(schema.m_linkKeys[0], "Father");
    EXPECT_EQ(schema.m_linkIdByField[27], 1);
    EXPECT_EQ(schema.m_fieldByLinkId[8], 26);
    EXPECT_EQ(schema.m_targetByLinkId[1], 1);
    // No field was added with link id 2. Its target reads -1 because 0 is a target that links do
    // use.
    EXPECT_EQ(schema.m_targetByLinkId[2], -1);
    EXPECT_EQ(schema.m_restrictionByLinkId[8], 32);
    EXPECT_EQ(schema.m_gotoCommandByField[27], 35248);
    EXPECT_EQ(IdsOf(schema.m_linkOrder), (std::vector<DWORD>{1, 8}));
    EXPECT_EQ(schema.GetLinkNameOfField(26), "usual vet");
    EXPECT_EQ(schema.GetLinkName(2), "");
    EXPECT_EQ(schema.GetLinkName(38), "") << "past the link ids";
    EXPECT_EQ(schema.GetLinkName(-1), "");

    // A definition without a key line gives a link an empty key and a field no name.
    schema.AddLinkField(130, 0, "Sire\nSire", 1, 9, "sire", 1, 35248);
    schema.AddTextField(132, 0, "Tag\nTag\nTag", nullptr);
    EXPECT_EQ(schema.m_linkKeys[2], "");
    EXPECT_TRUE(schema.m_names.IsEmpty());
}

TEST(RecordSchema, LinkedTypesTakeOverLinkableNames)
{
    CRecordSchema contact, animal;
    contact.AddTextField(96, 0x53E, "~Surname~\n~Surname~\nSurname\nSurname\n20", nullptr);
    contact.AddTextField(95, 0x13E, "~Forename~\n~Forename~\nForename\nForename\n20", nullptr);
    // Of the two contact fields only Surname carries 0x400; 0x13E lacks it, so Forename stays
    // behind. The key is the prefix joined to the field's key, "Breeder" and "Surname", while the
    // label puts a comma between them.
    contact.AddLinkedFieldNames(animal, "~Breeder~", "Breeder");
    ASSERT_EQ(animal.m_names.GetCount(), 1);
    const CString* label = animal.m_names.PLookup("BreederSurname");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(*label, "Breeder, Surname");
    // Names taken over are not linkable in turn, so a further schema cannot pick them up from this
    // one.
    EXPECT_EQ(animal.m_linkableKeys.GetSize(), 0);
}

TEST(RecordSchema, FinishOrdersLinkKeysByLengthAndBuildsEveryTable)
{
    CRecordSchema schema;
    // The keys are added with lengths 7, 6, 5 and 8, so Finish has to reorder them to Owner,
    // Father, Breeder, Breeder2. The field ids must move along, to 24, 27, 25, 458.
    schema.AddLinkField(25, 14, "B\nB\nB\nBreeder\n20", 0, 5, "breeder", 1, 33182);
    schema.AddLinkField(27, 14, "F\nF\nF\nFather\n20", 1, 1, "father", 1, 35248);
    schema.AddLinkField(24, 14, "O\nO\nO\nOwner\n20", 0, 4, "owner", 0, 33182);
    schema.AddLinkField(458, 14, "B2\nB2\nB2\nBreeder2\n20", 0, 32, "breeder", 1, 33182);
    schema.AddUserFlagFields();
    schema.AddPlainField(398, 0x200001, "#~Offspring~\n#~Offspring~\n#~Offspring~\nOffspringCount\n4");
    schema.Finish();

    EXPECT_TRUE(schema.m_bFinished);
    ASSERT_EQ(schema.m_linkKeys.GetSize(), 4);
    for (INT_PTR i = 1; i < 4; ++i)
        EXPECT_LE(schema.m_linkKeys[i - 1].GetLength(), schema.m_linkKeys[i].GetLength());
    EXPECT_EQ(schema.m_linkKeys[0], "Owner");
    EXPECT_EQ(schema.m_linkKeys[3], "Breeder2");
    EXPECT_EQ(IdsOf(schema.m_linkFieldsByKey)[0], 24u);
    EXPECT_EQ(IdsOf(schema.m_linkFieldsByKey)[3], 458u);
    // Checks the pairing for every link: sorting the keys without their field ids would leave both
    // lists plausible but mismatched.
    for (INT_PTR i = 0; i < 4; ++i)
        EXPECT_EQ(schema.GetDefinitionLine(int(schema.m_linkFieldsByKey[i]), 3), schema.m_linkKeys[i]);

    for (const CIdArray* list :
         {&schema.m_storedFields, &schema.m_linkFields, &schema.m_flagFields, &schema.m_linkCountFields,
          &schema.m_replaceableFields, &schema.m_fileNameFields, &schema.m_linkFieldsByKey}) {
        EXPECT_TRUE(list->IsReverseLookupValid());
    }
    // A lookup built before the sort would give 458 its old place or the place of another key, so
    // Finish must sort first.
    EXPECT_EQ(schema.m_linkFieldsByKey.IndexOf(458), 3) << "the table reflects the sorted list";
    // The four links hold places 0 to 3 of the stored list, so the first field from
    // AddUserFlagFields lands at 4.
    EXPECT_EQ(schema.m_storedFields.IndexOf(383), 4);
    EXPECT_FALSE(schema.m_tokenFields.IsReverseLookupValid());
}

TEST(RecordSchema, RecordNumbersParseStrictly)
{
    // 1048576, or 2^20, is the highest number accepted. Spaces around the digits are allowed,
    // trailing letters are not, and 99999999999 would overflow a 32-bit int.
    const struct
    {
        const char* text;
        bool valid;
        int number;
    } cases[] = {
        {"1048576", true, 1048576}, {"0", true, 0}, {" 42 ", true, 42}, {"1048577", false, 0},
        {"-1", false, 0},           {"", false, 0}, {"12a", false, 0},  {"99999999999", false, 0},
        {nullptr, false, 0},
    };
    for (const auto& c : cases) {
        // No case yields -7, so finding it afterwards proves that a failed parse leaves the output
        // untouched.
        int number = -7;
        // Streaming a null char pointer is undefined, so the message puts a word in place of the
        // null case.
        EXPECT_EQ(bool(CRecordSchema::ParseRecordNumber(c.text, number)), c.valid)
            << (c.text ? c.text : "null");
        EXPECT_EQ(number, c.valid ? c.number : -7) << (c.text ? c.text : "null");
    }
    EXPECT_EQ(CRecordSchema::FormatRecordNumber(1048575), "1048575");
}

TEST(RecordSchema, FieldQueriesAnswerFromTheirArrays)
{
    // The schema hands back these very arrays by address, so they must outlive it; declared first,
    // they are destroyed last.
    CStringArray choices, names;
    choices.Add("No");
    choices.Add("Yes");
    names.Add("N");
    names.Add("Y");
    CRecordSchema schema;
    schema.AddTextField(15, 0, "Name\nName\nName\nName\n30", "Anon");
    schema.AddTextField(132, 0, "Tag\nTag\nTag\nTag\n5", "");
    schema.AddChoiceField(17, 0x20000 | 0x40000, "Sex\nSex\nSex\nSex\n4", &choices, &names, 3584, 3840, 4096);
    schema.AddChoiceField(18, 0, "Entire\nEntire\nEntire\nEntire\n4", &choices, &names, -1, -1, -1);
    schema.AddChoiceField(420, 0x40000 | 0x40, "Active\nActive\nActive\nActive\n4", &choices, &names, -1, -1,
                          -1);
    schema.AddTextField(5, 0x10000, "Notes\nNotes\nNotes\nNotes\n40", nullptr);
    schema.AddPlainField(331, 0x40 | 0x10000, "Titled\nTitled\nTitled\nTitledName\n40");
    schema.AddFileNameField(21, 0x40C, "Picture\nPicture\nPicture\nPicture1\n20", "Picture File Name");

    // The array starts with an old id and a built lookup, so the call must replace the contents
    // and also drop the lookup that no longer fits them.
    CIdArray defaulted{99};
    defaulted.BuildReverseLookup();
    // Field 15 qualifies through its text and 17 through 0x40000. Field 132 has an empty default,
    // 18 lacks the flag, and 420 has it but is computed through 0x40.
    schema.GetDefaultedFields(defaulted);
    EXPECT_EQ(IdsOf(defaulted), (std::vector<DWORD>{15, 17})) << "a computed flag field is not stored";
    EXPECT_FALSE(defaulted.IsReverseLookupValid());

    EXPECT_EQ(schema.GetDefaultText(15), "Anon");
    EXPECT_EQ(schema.GetDefaultText(132), "");
    // What GetFieldData points to depends on the kind of field: a CString for text, the choice
    // array for a flag field. A caller must know the kind before casting, and null means there is
    // no default.
    EXPECT_EQ(*static_cast<const CString*>(schema.GetFieldData(15)), "Anon");
    EXPECT_EQ(schema.GetFieldData(132), nullptr);
    EXPECT_EQ(schema.GetFieldData(17), &choices);
    EXPECT_EQ(schema.GetChoiceNames(17), &names);
    EXPECT_EQ(schema.GetFieldData(21), nullptr);
    EXPECT_EQ(schema.GetFieldExtraText(21), "Picture File Name");
    EXPECT_EQ(schema.GetChoiceNames(21), nullptr) << "a file name's extra text is no choice table";
    EXPECT_EQ(schema.GetFieldExtraText(17), "") << "a flag field's choice names are no text";
    EXPECT_TRUE(Holds(schema.m_textFields, 21));
    EXPECT_TRUE(Holds(schema.m_fileNameFields, 21));
    EXPECT_FALSE(Holds(schema.m_changeCaseFields, 21));

    int limit1 = 0, limit3 = 0;
    // Limits that a caller does not want may be passed as null.
    schema.GetChoiceLimits(17, &limit1, nullptr, &limit3);
    EXPECT_EQ(limit1, 3584);
    EXPECT_EQ(limit3, 4096);

    // 0x10000 marks a text of several lines, but a computed field such as 331 answers FALSE in
    // spite of it.
    EXPECT_TRUE(schema.IsMultiLineField(5));
    EXPECT_FALSE(schema.IsMultiLineField(331)) << "computed";
    EXPECT_FALSE(schema.IsMultiLineField(15));

    // A field the type lacks, or no field at all, answers empty contents.
    for (int id : {100, 481, -1}) {
        EXPECT_EQ(schema.GetDefaultText(id), "");
        EXPECT_EQ(schema.GetFieldData(id), nullptr);
        EXPECT_FALSE(schema.IsMultiLineField(id));
        EXPECT_EQ(schema.GetDefinitionLine(id, 0), "");
    }
}

TEST(RecordSchema, FormatsAndNotes)
{
    CRecordSchema schema;
    schema.SetNameFormat("[~Animal~]");
    // Until a description format is set, the name format takes its place.
    EXPECT_EQ(schema.GetDescriptionFormat(), schema.m_strNameFormat);
    schema.SetDescriptionFormat("[Name] [Sex]");
    EXPECT_EQ(schema.GetDescriptionFormat(), "[Name] [Sex]");
    schema.SetDuplicateNote("Use the ~Tattoo~ to tell them apart.");
    EXPECT_FALSE(schema.m_strDuplicateNote.IsEmpty());
    // Null is accepted and clears the note set before.
    schema.SetDuplicateNote(nullptr);
    EXPECT_TRUE(schema.m_strDuplicateNote.IsEmpty());
}

// A minimal class that can be created at run time, which is what CreateSelector needs to make an
// object from m_pSelectorClass.
class CTestSelector : public CObject
{
    DECLARE_DYNCREATE(CTestSelector)
};
IMPLEMENT_DYNCREATE(CTestSelector, CObject)

TEST(RecordSchema, SelectorsAreMadeThroughTheirClass)
{
    CRecordSchema schema;
    // The standard class is looked up by name, which gives null when the program does not contain
    // it. The test therefore holds in programs with and without that class.
    EXPECT_EQ(schema.GetSelectorClass(), CRuntimeClass::FromName(CRecordSchema::kGenericSelectorClass));
    if (!schema.GetSelectorClass()) {
        EXPECT_EQ(schema.CreateSelector(), nullptr) << "no selector in this program";
    }
    schema.m_pSelectorClass = RUNTIME_CLASS(CTestSelector);
    // The caller owns the new object. It comes back as a CObject, so its real class is checked
    // through IsKindOf.
    std::unique_ptr<CObject> selector(schema.CreateSelector());
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->IsKindOf(RUNTIME_CLASS(CTestSelector)));
}

TEST(RecordSchema, AStartedSchemaIsEmpty)
{
    CRecordSchema schema;
    // -1 means nothing is set, since 0 is a valid index.
    EXPECT_EQ(schema.m_nTypeIndex, -1);
    EXPECT_EQ(schema.m_nBarPictures[0], -1);
    EXPECT_EQ(schema.m_dSelectorListFactor, 0.4);
    // The size must be chosen before entries go in, because an MFC map does not rehash as it
    // grows. 503 is prime, which spreads keys taken modulo the table size.
    EXPECT_EQ(schema.m_definitions.GetHashTableSize(), 503u);
    EXPECT_EQ(schema.m_names.GetHashTableSize(), 503u);
    // 37 is the last link id, so this checks that the fill with -1 reaches the end of the array.
    EXPECT_EQ(schema.m_targetByLinkId[37], -1);
    EXPECT_FALSE(schema.m_bFinished);
}

} // namespace
