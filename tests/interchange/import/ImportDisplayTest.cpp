// The lines the Importing window shows: an import value's label and text, and the stored record's value
// for the same line, through the record's link for a value of a linked record.

#include "interchange/import/ImportDisplay.h"

#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/interchange/import/ImportFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CTextFieldType> Text(CRegister& reg, int fieldId, const char* text)
{
    std::unique_ptr<CTextFieldType> value(
        static_cast<CTextFieldType*>(reg.GetSchema()->CreateFieldItem(fieldId)));
    if (*text) value->SetText(text);
    return value;
}

CString StoredLine(CRegister& reg, int r, const CFieldType& value, int linkId)
{
    std::unique_ptr<CFieldType> stored = GetStoredValueFor(reg, r, value, linkId);
    return stored ? FormatImportValueLine(reg, *stored, linkId) : CString("(none)");
}

TEST(ImportDisplay, ALineIsTheLabelATabAndTheTextAndALinkedValueNamesTheLinkFirst)
{
    CImportDatabase db;
    CRegister& animals = db.Animals();
    EXPECT_STREQ(FormatImportValueLine(animals, *Text(animals, kHerdAnimalName, "Nova"), 0), "Name:\tNova");
    EXPECT_STREQ(FormatImportValueLine(animals, *Text(animals, kHerdAnimalName, ""), 0), "Name:\t");
    const CString father = animals.GetFieldColumnLabel(kHerdAnimalFather);
    EXPECT_FALSE(father.IsEmpty());
    EXPECT_STREQ(FormatImportValueLine(animals, *Text(animals, kHerdAnimalName, "Rex"), kHerdAnimalFather),
                 father + ", Name:\tRex");
}

TEST(ImportDisplay, TheStoredValueFollowsTheMatchedRecordAndItsLinks)
{
    CImportDatabase db;
    CRegister& animals = db.Animals();
    const auto name = Text(animals, kHerdAnimalName, "Imported");
    const CString father = animals.GetFieldColumnLabel(kHerdAnimalFather);
    // Pip's own name, his father's name through his link.
    EXPECT_STREQ(StoredLine(animals, db.m_nPip, *name, 0), "Name:\tPip");
    EXPECT_STREQ(StoredLine(animals, db.m_nPip, *name, kHerdAnimalFather), father + ", Name:\tRex");
    // Rex has no father: the line keeps its label and shows no value.
    EXPECT_STREQ(StoredLine(animals, db.m_nRex, *name, kHerdAnimalFather), father + ", Name:\t");
    // A field the record never set shows empty too.
    const auto notes = Text(animals, animal_fields::kNotes, "Imported notes");
    EXPECT_STREQ(StoredLine(animals, db.m_nPip, *notes, 0),
                 animals.GetFieldColumnLabel(animal_fields::kNotes) + ":\t");
}

} // namespace
