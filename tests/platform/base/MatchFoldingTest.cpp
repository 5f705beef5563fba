// Names compared as the breeder reads them: case, accents (a stroke among them), spaces and punctuation
// make no difference; letters that one Latin spelling joins do.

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

} // namespace
