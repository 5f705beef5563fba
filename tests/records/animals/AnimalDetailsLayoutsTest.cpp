// The animal's Record Details layouts: the name block once at the top of every list, the sections of
// All Details, the notes and user fields only where they belong, and the picture cells.

#include "records/animals/AnimalRecord.h"

#include <gtest/gtest.h>

namespace {

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int Count(const CString& text, LPCTSTR part)
{
    int count = 0;
    for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
        ++count;
    return count;
}

TEST(AnimalDetailsLayouts, EveryListBeginsWithTheNameOnceAndHoldsOnlyItsOwnBlocks)
{
    // An empty record is enough, because the result is a layout with field tags such as <Faults>
    // and not their values.
    const CAnimalRecord animal;
    struct Case
    {
        int form;
        LPCTSTR has;
        bool notes, userFields;
    } cases[] = {{0, "<ShortTitle>", false, false},
                 {1, "<Faults>", false, false},
                 {2, "<Phenotype>", false, false},
                 {3, "<HealthNotes>", false, false},
                 {4, "<SoldToFullName>", false, false},
                 {5, "<MatingCount>", false, false},
                 {6, "<InbreedingLock>", true, true},
                 {7, "<Name>", true, false},
                 {8, "<Name>", false, true}};
    // Form 6 is All Details and alone has both notes and user fields; form 7 has only the notes
    // and form 8 only the user fields. Both kinds must give the same answers.
    for (const Case& c : cases) {
        for (int kind : {0, 1}) {
            const CString text = animal.GetDetailsFormSpec(kind, c.form, 0);
            EXPECT_EQ(Count(text, "<FullTitle>"), 1) << c.form << " kind " << kind;
            EXPECT_NE(text.Find(c.has), -1) << c.form << " kind " << kind;
            EXPECT_EQ(text.Find("<Notes>") >= 0, c.notes) << c.form << " kind " << kind;
            EXPECT_EQ(text.Find("<User1>") >= 0, c.userFields) << c.form << " kind " << kind;
            // Terms are written between tildes until the user's words replace them, so a tilde
            // left over means a term was missed.
            EXPECT_EQ(text.Find('~'), -1) << "terms substituted: " << c.form;
        }
    }
    // All Details holds every section, each after a group break.
    const CString all = animal.GetDetailsFormSpec(0, 6, 0);
    for (LPCTSTR field :
         {"<ShortTitle>", "<Faults>", "<Phenotype>", "<HealthNotes>", "<SalePrice>", "<MatingCount>"})
        EXPECT_NE(all.Find(field), -1) << field;
    EXPECT_LT(all.Find("<ShortTitle>"), all.Find("<MatingCount>"));
}

TEST(AnimalDetailsLayouts, PictureFormsAreTheirCellsAndOtherFormsOrKindsAreEmpty)
{
    const CAnimalRecord animal;
    const CString first = animal.GetDetailsFormSpec(1, 9, 0);
    // Position 0 shows that a picture form starts straight with its cell, without the name block
    // of the lists.
    EXPECT_EQ(first.Find("[e[mPicture #1 "), 0) << first;
    EXPECT_NE(first.Find("],{p%|||nw}\r\n(%),[u[m<PictureFileName1>]]]"), -1) << first;
    EXPECT_EQ(animal.GetDetailsFormSpec(0, 9, 0), first) << "both kinds";
    const CString all = animal.GetDetailsFormSpec(0, 13, 0);
    EXPECT_EQ(all.Find(first), 0) << "form 13 begins as form 9";
    EXPECT_EQ(Count(all, "<PictureFileName"), 4);
    // Four cells have three breaks between them, so the last one must not end in a line break.
    EXPECT_EQ(Count(all, "]]]\r\n"), 3) << "the first three cells end their lines";
    // Forms just past 13 and below 0, and a kind other than 0 and 1, give an empty text.
    EXPECT_EQ(animal.GetDetailsFormSpec(0, 14, 0), "");
    EXPECT_EQ(animal.GetDetailsFormSpec(0, -1, 0), "");
    EXPECT_EQ(animal.GetDetailsFormSpec(2, 0, 0), "");
}

} // namespace
