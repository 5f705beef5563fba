// Names compared as the breeder reads them: case, accents (a stroke among them), spaces and punctuation
// make no difference; letters that one Latin spelling joins do, and so does a mark that makes a letter.

#include "platform/base/MatchFolding.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchFolding, CaseAndAccentsFoldAlikeOtherLettersNot)
{
    const struct
    {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"\xD0\x90\xD0\xBB\xD1\x91\xD0\xBD\xD0\xB0", "\xD0\x90\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xB0",
         true}, // Алёна
        {"Z\xC3\xBCrich", "ZURICH", true},
        {"\xC5\x81ucja", "lucja", true}, // Łucja
        {"\xC3\x98ster", "Oster", true}, // Øster
        {"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", "\xCE\xB5\xCE\xBB\xCE\xB5\xCE\xBD\xCE\xB7",
         true}, // Ελένη
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", true},
        {"\xC5\x81ucja /Wi\xC5\x9Bniewska/", "Lucja Wisniewska", true},
        {"\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0", "\xD0\x97\xD0\xBE\xD1\x80\xD0\xB0", false}, // Жора
        {"\xE7\x8E\x8B\xE4\xBC\x9F", "\xE7\x8E\x8B\xE7\xBB\xB4", false},                 // 王伟
        {"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", "\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB5", false},
        {"Zora", "\xD0\x97\xD0\xBE\xD1\x80\xD0\xB0", false},
        {"Ch \xF0\x9F\x8F\x86", "Ch \xF0\x9F\xA5\x87", false}, // two emoji
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.alike, FoldedForMatching(c.a) == FoldedForMatching(c.b)) << c.a << " / " << c.b;
}

// A mark is an accent only where the writers of its script leave it out; elsewhere it makes another
// letter, and two names that differ by it are two names. The same mark may be either: the acute is a
// Russian stress mark over о and a part of Macedonian ѓ.
TEST(MatchFolding, AMarkThatMakesALetterIsNoAccent)
{
    const struct
    {
        const char* a;
        const char* b;
        bool alike;
    } cases[] = {
        {"\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBD\xD0\xB8\xD0\xB9",
         "\xD0\xA1\xD0\xBD\xD1\x96\xD0\xB6\xD0\xBD\xD0\xB8\xD0\xB8", false}, // Сніжний, Сніжнии
        {"\xD0\x87\xD0\xB6\xD0\xB0\xD0\xBA", "\xD0\x86\xD0\xB6\xD0\xB0\xD0\xBA", false}, // Їжак, Іжак
        {"\xD0\x8E\xD0\xBB\xD0\xB0\xD0\xB4\xD0\xB7\xD1\x8C",
         "\xD0\xA3\xD0\xBB\xD0\xB0\xD0\xB4\xD0\xB7\xD1\x8C", false}, // Ўладзь, Уладзь
        {"\xE0\xB8\x9B\xE0\xB9\x88\xE0\xB8\xB2", "\xE0\xB8\x9B\xE0\xB9\x89\xE0\xB8\xB2", false}, // ป่า, ป้า
        {"\xE0\xB8\x9B\xE0\xB9\x88\xE0\xB8\xB2", "\xE0\xB8\x9B\xE0\xB8\xB2", false}, // ป่า, ปา
        {"\xE0\xA4\x95\xE0\xA5\x81\xE0\xA4\xB2", "\xE0\xA4\x95\xE0\xA5\x82\xE0\xA4\xB2", false}, // कुल, कूल
        {"\xE3\x81\x8B\xE3\x81\x8D", "\xE3\x81\x8C\xE3\x81\x8D", false},                 // かき, がき
        {"\xD8\xA3\xD8\xAD\xD9\x85\xD8\xAF", "\xD8\xA7\xD8\xAD\xD9\x85\xD8\xAF", false}, // أحمد, احمد
        // The acute composes with г and к into Macedonian ѓ and ќ, written whole or in parts.
        {"\xD0\x83\xD0\xBE\xD1\x80\xD1\x93\xD0\xB8", "\xD0\x93\xD0\xBE\xD1\x80\xD0\xB3\xD0\xB8",
         false}, // Ѓорѓи, Горги
        {"\xD0\x9A\xCC\x81\xD0\xBE\xD0\xBB\xD0\xB5", "\xD0\x9A\xD0\xBE\xD0\xBB\xD0\xB5",
         false}, // Ќоле (К and the acute), Коле
        // The marks their writers leave out.
        {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0", "\xD0\x95\xD0\xBB\xD0\xBA\xD0\xB0", true}, // Ёлка, Елка
        // A stress mark, which composes with no Cyrillic letter; beside ѓ, which stays.
        {"\xD0\x96\xD0\xBE\xCC\x81\xD1\x80\xD0\xB0", "\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0", true}, // Жо́ра
        {"\xD0\x90\xCC\x81\xD0\xBD\xD1\x8F", "\xD0\xB0\xD0\xBD\xD1\x8F", true}, // А́ня, аня
        {"\xD0\x83\xD0\xBE\xCC\x81\xD1\x80\xD1\x93\xD0\xB8",
         "\xD0\x93\xCC\x81\xD0\xBE\xD1\x80\xD0\xB3\xCC\x81\xD0\xB8", true}, // Ѓо́рѓи, Ѓорѓи in parts
        {"\xD9\x85\xD9\x8F\xD8\xAD\xD9\x8E\xD9\x85\xD9\x8E\xD9\x91\xD8\xAF",
         "\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF", true}, // مُحَمَّد, محمد
        {"\xD7\xA9\xD6\xB8\xD7\x81\xD7\x9C\xD7\x95\xD6\xB9\xD7\x9D", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
         true}, // שָׁלוֹם, שלום
        {"\xE1\xBC\x88\xCE\xB8\xCE\xB7\xCE\xBD\xE1\xBE\xB6", "\xCE\x91\xCE\xB8\xCE\xB7\xCE\xBD\xCE\xB1",
         true}, // Ἀθηνᾶ, Αθηνα
        {"Nguy\xE1\xBB\x85n", "Nguyen", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.alike, FoldedForMatching(c.a) == FoldedForMatching(c.b)) << c.a << " / " << c.b;
}

} // namespace
