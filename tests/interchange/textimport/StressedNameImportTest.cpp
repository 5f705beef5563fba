// A name written with a stress mark and without it in one text file: primers and dictionaries mark the
// stressed vowel of a Russian name ("Жо́ра"), other writers leave it off, and both name one cavy.

#include "interchange/import/ImportDriver.h"
#include "platform/base/PlainLetters.h"
#include "records/animals/AnimalFields.h"
#include "store/registers/ImportLayout.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/textimport/TextFileTestImporter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace animal_fields;

// The sire's own line in each writing, and an offspring naming him in each: one cavy, who keeps the first
// line's note (automatic mode fills only an empty field), both offspring his, nothing set aside.
TEST(StressedNameImport, ANameWithAndWithoutItsStressMarkIsOneCavy)
{
    const std::string stressed = "\xD0\x96\xD0\xBE\xCC\x81\xD1\x80\xD0\xB0"; // Жо́ра
    const std::string plain = "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0";            // Жора
    ASSERT_EQ(Utf8ToCp1252Plain(stressed), Utf8ToCp1252Plain(plain));
    CImportDatabase db;
    CScriptedImportQuestions questions;
    CImportLayout layout;
    layout.m_bDelimited = TRUE;
    for (LPCTSTR field : {"+;15;0;1;1;", "+;27;15;1;1;", "+;5;0;1;1;"})
        layout.AddFieldText(field);
    db.Animals()
        .GetConfigList(CRegister::kImportLayouts)
        .SetItem("Sires", layout.ToText(), CImportLayout::kItemId);
    const CScratchFolder folder;
    const CString path =
        folder.Write("sires.csv", "Name,Sire,Notes\n" + stressed + ",,Calm\n" + plain + ",,Gentle\nKit One," +
                                      plain + ",\nKit Two," + stressed + ",\n");
    CTextFileTestImporter importer(db.Document(), kHerdAnimals, "Sires", path);
    const int before = db.Count(db.Animals());
    ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome);

    CRegister& animals = db.Animals();
    EXPECT_EQ(before + 3, db.Count(animals));
    const int sire = db.Find(animals, kName, Utf8ToCp1252Plain(plain).c_str());
    ASSERT_GE(sire, 0);
    EXPECT_EQ("Calm", db.Text(animals, sire, kNotes));
    EXPECT_EQ(sire, db.Link(animals, db.Find(animals, kName, "Kit One"), kFather));
    EXPECT_EQ(sire, db.Link(animals, db.Find(animals, kName, "Kit Two"), kFather));
    ASSERT_EQ(1u, questions.m_notices.size());
    EXPECT_EQ(std::string::npos, questions.m_notices[0].find("set aside")) << questions.m_notices[0];
    EXPECT_EQ(std::string::npos, questions.m_notices[0].find("not made")) << questions.m_notices[0];
}

} // namespace
