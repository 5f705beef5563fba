#include "platform/base/PlainLetters.h"

#include "platform/base/Codepage.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Each case: the text as UTF-8, what Windows-1252 keeps of it, and how many characters took a spelling
// or were lost.
TEST(PlainLetters, EachCharacterIsKeptSpelledOrCountedAsLost)
{
    const struct
    {
        const char* utf8;
        const char* cp1252;
        int plain;
        int lost;
    } cases[] = {
        {"", "", 0, 0},
        {"Z\xC3\xBCrich Bramble", "Z\xFCrich Bramble", 0, 0},         // kept as it is
        {"\xE2\x82\xAC \xC5\x92uvre", "\x80 \x8Cuvre", 0, 0},         // the 0x80..0x9F letters
        {"Zu\xCC\x88rich", "Z\xFCrich", 0, 0},                        // decomposed ü
        {"\xC5\x81ucja Wi\xC5\x9Bniewska", "Lucja Wisniewska", 2, 0}, // Ł, ś
        {"\xC5\xBC\xC3\xB3\xC5\x82w", "z\xF3lw", 2, 0},               // ż, ł; ó kept
        {"\xC5\x9D", "s", 1, 0},                                      // ŝ
        {"\xC7\x98", "\xFC", 1, 0},                                   // ǘ keeps the mark it can
        {"e\xCC\xA3\xCC\x82", "\xEA", 1, 0},                          // dot below goes, ^ joins
        {"u\xCC\x88\xCC\x81", "\xFC", 1, 0},                          // one mark joins, not two
        {"\xCC\x88"
         "a",
         "a", 1, 0},                    // a mark with no letter
        {"\xEF\xAC\x81n", "fin", 1, 0}, // a ligature
        {"a\xE2\x80\x90"
         "b\xE2\x80\xAF"
         "c",
         "a-b c", 2, 0}, // a hyphen, a narrow space
        {"a\xE2\x80\x8B"
         "b",
         "ab", 1, 0},                                                   // a zero-width space
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Ivan", 4, 0},             // Иван
        {"\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81", "Boris", 5, 0},    // Борис
        {"\xD0\x93\xD1\x80\xD0\xB8\xD1\x88\xD0\xB0", "Grisha", 5, 0},   // Гриша
        {"\xCE\x95\xCE\xBB\xCE\xAD\xCE\xBD\xCE\xB7", "Elen\xEE", 5, 0}, // Ελένη: no é, η as î
        {"\xE7\x8E\x8B\xE4\xBC\x9F", "Wang Wei", 2, 0},                 // 王伟
        {"Tom\xE7\x8E\x8B", "Tom Wang", 1, 0},                          // 王 after a name
        {"\xE2\x91\xA0", "1", 1, 0},                                    // ①
        {"Bella \xF0\x9F\x90\xB9", "Bella ?", 0, 1},                    // an emoji
        {"\xC5\x81 \xD0\x98 \xF0\x9F\x90\xB9", "L I ?", 2, 1},          // Ł И 🐹
        {"\xE7\x8E\x8B\xF0\x9F\x90\xB9", "Wang?", 1, 1},                // 王🐹, one run
        {"caf\xE9", "caf?", 0, 1},                                      // not UTF-8
        {"\xD0\x98\xFF", "I?", 1, 1},                                   // И, a stray byte
    };
    for (const auto& c : cases) {
        CLetterFit fit;
        EXPECT_EQ(Utf8ToCp1252Plain(c.utf8, &fit), c.cp1252) << c.utf8;
        EXPECT_EQ(fit.nPlain, c.plain) << c.utf8;
        EXPECT_EQ(fit.nLost, c.lost) << c.utf8;
        EXPECT_EQ(fit.IsExact(), c.plain == 0 && c.lost == 0) << c.utf8;
    }
}

TEST(PlainLetters, Utf16TextFaresAsItsUtf8Does)
{
    // An emoji is one character of two UTF-16 units; an unpaired half is lost like bad UTF-8, and a
    // stand-in of the caller's.
    CLetterFit fit;
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0141\u00F3d\u017A \U0001F439 \xD800x\xDC00", &fit, '_'), "L\xF3"
                                                                                              "dz _ _x_");
    EXPECT_EQ(fit.nPlain, 2);
    EXPECT_EQ(fit.nLost, 3);
    // The counts add up over calls, so that one fit can stand for a whole value or record.
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D", &fit), "Ivan");
    EXPECT_EQ(fit.nPlain, 6);
    EXPECT_EQ(Utf16ToCp1252Plain(u"", &fit), "");
    EXPECT_EQ(fit.nLost, 3);
    // A text spelled before counts again, and with the same stand-in only.
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D \U0001F439", &fit), "Ivan ?");
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D \U0001F439", &fit), "Ivan ?");
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0418\u0432\u0430\u043D \U0001F439", &fit, '_'), "Ivan _");
    EXPECT_EQ(fit.nPlain, 6 + 3 * 4);
    EXPECT_EQ(fit.nLost, 3 + 3);
}

TEST(PlainLetters, SpellingsFreedAtExitAreMadeAgainForALaterText)
{
    EXPECT_EQ(Utf8ToCp1252Plain("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"), "Ivan");
    FreeLatinSpellings();
    FreeLatinSpellings();
    EXPECT_EQ(Utf8ToCp1252Plain("\xD0\x91\xD0\xBE\xD1\x80\xD0\xB8\xD1\x81"), "Boris");
}

// Every character of the code page goes across as it is. Every other character of the basic plane is
// spelled in the code page's characters, or lost: the stand-in is written exactly where something was
// counted as lost, and a letter's spelling never holds a "?", which would read as a lost letter.
TEST(PlainLetters, EveryCharacterIsKeptSpelledOrLostAsCounted)
{
    constexpr char kStandIn = '\x1A';
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        const char16_t unit = char16_t(u);
        CLetterFit fit;
        const std::string spelled = Utf16ToCp1252Plain(std::u16string_view(&unit, 1), &fit, kStandIn);
        const bool standIn = spelled.find(kStandIn) != std::string::npos;
        unsigned char code;
        // The five controls whose codes the code page leaves unassigned are lost, not kept.
        if (UnicodeToCp1252(u, &code) && !IsUnassignedInCp1252(code)) {
            EXPECT_EQ(spelled, std::string(1, char(code))) << std::hex << unsigned(u);
            EXPECT_TRUE(fit.IsExact()) << std::hex << unsigned(u);
        } else if (fit.IsExact()) {
            // Another spelling of a character of the code page (U+212B, the Angstrom sign, is Å).
            EXPECT_EQ(spelled.size(), 1u) << std::hex << unsigned(u);
            EXPECT_FALSE(standIn) << std::hex << unsigned(u);
        } else {
            EXPECT_EQ(standIn, fit.nLost > 0) << std::hex << unsigned(u);
            if (u_isalpha(UChar32(u)) && fit.nLost == 0)
                EXPECT_EQ(spelled.find('?'), std::string::npos) << std::hex << unsigned(u);
        }
    }
}

namespace {

// The spelling written back in UTF-8, so that the texts expected read as they are ("Alëna", "Njegoš").
std::string SpelledAsUtf8(std::string_view utf8, CLetterFit* fit = nullptr)
{
    return Cp1252ToUtf8(Utf8ToCp1252Plain(utf8, fit));
}

} // namespace

// Names that differ in one letter of their alphabet differ in their Latin spelling too, so that an
// import never makes two cavies one because their names were spelled alike.
TEST(PlainLetters, LettersOfOneAlphabetStayApart)
{
    const struct
    {
        const char* first;
        const char* firstSpelled;
        const char* second;
        const char* secondSpelled;
    } pairs[] = {
        {"Жора", "Zhora", "Зора", "Zora"},      {"Маша", "Masha", "Маса", "Masa"},
        {"Щука", "Shchuka", "Сука", "Suka"},    {"Чай", "Chay", "Цай", "Tsay"},
        {"Яна", "Yana", "Ана", "Ana"},          {"Юля", "Yulya", "Уля", "Ulya"},
        {"Эра", "Era", "Ера", "Yera"},          {"Алёна", "Alëna", "Алена", "Alena"},
        {"Ελένη", "Elenî", "Ελένε", "Elene"},   {"კაკო", "K'ak'o", "ქაქო", "Kako"},
        {"Ђорђе", "Djordje", "Дорде", "Dorde"}, {"Гана Ґана", "Hana Gana", "Гана Гана", "Gana Gana"},
    };
    for (const auto& pair : pairs) {
        EXPECT_EQ(SpelledAsUtf8(pair.first), pair.firstSpelled) << pair.first;
        EXPECT_EQ(SpelledAsUtf8(pair.second), pair.secondSpelled) << pair.second;
        EXPECT_NE(Utf8ToCp1252Plain(pair.first), Utf8ToCp1252Plain(pair.second)) << pair.first;
    }
}

// A script that serves several languages is spelled by the language that the text's own letters show,
// for every word of the text; Russian where none shows. Latin letters keep their plain forms, and a
// script without a romanisation of its own takes the spelling of every script.
TEST(PlainLetters, EachTextTakesTheSpellingOfItsLanguage)
{
    const struct
    {
        const char* text;
        const char* spelled;
    } cases[] = {
        {"Иван Грозный", "Ivan Groznyy"},             // Russian
        {"Гриша Ольга Объезд", "Grisha Olga Obyezd"}, // the soft and hard signs left out
        {"Олег Білий", "Oleh Bilyy"},                 // Ukrainian, shown by і in the second word
        {"Їжак Євген", "Yizhak Yevhen"},
        {"Ўладзімір", "Wladzimir"},                 // Belarusian
        {"Ђорђе Његош Џон", "Djordje Njegoš Džon"}, // Serbian
        {"Ћирић", "Ciric"},
        {"Ѓорѓи Ќе Ѕвезда", "Gjorgji Kje Dzvezda"},      // Macedonian
        {"Щастие Събев", "Shtastie Sûbev"},              // Bulgarian, shown by ъ before a consonant
        {"Щастие", "Shchastiye"},                        // nothing shows Bulgarian
        {"Χρήστος Ωμέγα Ομέγα", "Chrîstos Ômega Omega"}, // Greek
        {"Երևան", "Yerevan"},                            // Armenian
        {"Борис Ελένη 王伟", "Boris Elenî Wang Wei"},    // each script its own rule
        {"王伟", "Wang Wei"},                            // no romanisation of its own
        {"王维", "Wang Wei"},
        {"서울", "Seoul"},
        {"Łucja Wiśniewska", "Lucja Wisniewska"}, // Latin letters as before
        {"Zürich Ǘ Nguyễn Đoković", "Zürich Ü Nguyên Dokovic"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpelledAsUtf8(c.text), c.spelled) << c.text;
}

// A script without capitals is spelled as names are written, each word with a capital; a script with
// capitals keeps the writer's own, small letters and capitals alike.
TEST(PlainLetters, WordsOfAScriptWithoutCapitalsBeginWithOne)
{
    const struct
    {
        const char* text;
        const char* spelled;
    } cases[] = {
        {"李娜", "Li Na"},
        {"Tom 王伟", "Tom Wang Wei"},
        {"(王伟)", "(Wang Wei)"},
        {"สมชาย ใจดี", "Smchay Cidi"}, // Thai
        {"さくら", "Sakura"},         // kana
        {"김 민수", "Gim Minsu"},     // Hangul
        {"देवी", "Devi"},              // Devanagari
        {"שלום כהן", "Shlwm Khhn"},   // Hebrew
        {"عبد الله", "'Bd Llh"},      // Arabic: the apostrophe of ayin begins the word
        {"ნინო", "Nino"},             // Georgian, as it is written
        {"иван грозный", "ivan groznyy"},
        {"ΕΛΕΝΗ", "ELENÎ"},
        {"łucja", "lucja"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpelledAsUtf8(c.text), c.spelled) << c.text;
}

// The five control characters whose codes Windows-1252 leaves unassigned stand for no letter (a DOS
// file's ü read as Latin-1 is U+0081): from UTF-8 or UTF-16 they are lost and counted, as their bytes are
// in a Windows-1252 file, never stored as the bare code.
TEST(PlainLetters, ControlsOfUnassignedCodesAreLost)
{
    for (const char16_t control : {u'\u0081', u'\u008D', u'\u008F', u'\u0090', u'\u009D'}) {
        const std::u16string utf16 = u"\u00FC" + std::u16string(1, control) + u"b";
        CLetterFit fit;
        EXPECT_EQ(Utf16ToCp1252Plain(utf16, &fit), "\xFC?b") << std::hex << unsigned(control);
        EXPECT_EQ(Utf8ToCp1252Plain(Utf16ToUtf8(utf16), &fit), "\xFC?b") << std::hex << unsigned(control);
        EXPECT_EQ(fit.nLost, 2);
        EXPECT_EQ(fit.nPlain, 0);
    }
    CLetterFit fit;
    EXPECT_EQ(Utf8ToCp1252Plain("\xD0\x96\xD0\xBE\xD1\x80\xD0\xB0\xC2\x81", &fit, '_'), "Zhora_"); // Жора
    EXPECT_EQ(fit.nPlain, 4);
    EXPECT_EQ(fit.nLost, 1);
}

// A letter keeps kMaxMarksOnALetter marks; the rest are dropped and counted, however many there are and
// in whatever order their classes come.
TEST(PlainLetters, ALetterKeepsABoundedNumberOfMarks)
{
    // The first acute joins the a; the others have nothing to join and go, each counted.
    CLetterFit fit;
    EXPECT_EQ(Utf16ToCp1252Plain(u"a" + std::u16string(40, u'\u0301') + u"b", &fit), "\xE1"
                                                                                     "b");
    EXPECT_EQ(fit.nPlain, 39);
    EXPECT_EQ(fit.nLost, 0);
    std::u16string mixed = u"a";
    for (int i = 0; i < 10000; ++i)
        mixed += u"\u0323\u0301"; // dot below and acute, which normalisation puts in order
    fit = {};
    EXPECT_EQ(Utf16ToCp1252Plain(mixed, &fit), "a");
    EXPECT_EQ(fit.nPlain, 20000);
    EXPECT_EQ(fit.nLost, 0);
}

// Marks that normalisation leaves where they stand count against the bound as well: a Thai letter under
// any number of them spells as under sixteen, and every mark is counted.
TEST(PlainLetters, ALetterKeepsABoundedNumberOfMarksOfEveryClass)
{
    const auto underMarks = [](int count) { return u"\u0E01" + std::u16string(size_t(count), u'\u0E31'); };
    const std::string bounded = Utf16ToCp1252Plain(underMarks(kMaxMarksOnALetter));
    EXPECT_EQ(Utf16ToCp1252Plain(u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35"), "Swasdi"); // a mark as written
    for (const int count : {kMaxMarksOnALetter + 1, 40, 100000}) {
        CLetterFit fit;
        EXPECT_EQ(Utf16ToCp1252Plain(underMarks(count) + u" \u0E01", &fit), bounded + " K") << count;
        EXPECT_EQ(fit.nPlain, 1 + count + 1) << count;
        EXPECT_EQ(fit.nLost, 0) << count;
    }
}

// The letters a hint names: each character the code page lacks once, in the order it first comes, spelled
// as the whole text spells it.
TEST(PlainLetters, UnkeptLettersAreTheTextsOwnOnceEachAsTheTextSpellsThem)
{
    // Ukrainian by its і: г is h and и is y in every word.
    const std::u16string text =
        u"\u0433\u0438\u00FC \u0411\u0456\u043B\u0438\u0439 \u0433 \u738B\u4F1F\u738B "
        u"\U0001F439 \u0141\u20AC\xD800";
    const struct
    {
        char32_t u;
        const char* plain;
        bool lost;
    } expected[] = {
        {U'\u0433', "h", false},    {U'\u0438', "y", false},   {U'\u0411', "B", false},
        {U'\u0456', "i", false},    {U'\u043B', "l", false},   {U'\u0439', "y", false},
        {U'\u738B', "Wang", false}, {U'\u4F1F', "Wei", false}, {U'\U0001F439', "?", true},
        {U'\u0141', "L", false},    {U'\uFFFD', "?", true},
    };
    const std::vector<CUnkeptLetter> letters = UnkeptLetters(text);
    ASSERT_EQ(letters.size(), std::size(expected));
    for (size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i].u, expected[i].u) << i;
        EXPECT_EQ(letters[i].strPlain, expected[i].plain) << i;
        EXPECT_EQ(letters[i].fit.nLost > 0, expected[i].lost) << i;
    }
    EXPECT_TRUE(UnkeptLetters(u"Z\u00FCrich \u20AC").empty());
}

// The texts spelled so far never hold more than their bound, which empties the table when it would be
// passed; a text too long to be worth holding is spelled each time and held not at all.
TEST(PlainLetters, TextsSpelledSoFarStayWithinTheirBytes)
{
    FreeLatinSpellings();
    EXPECT_EQ(SpelledTextBytes(), 0u);
    std::string note;
    for (int i = 0; i < 2000; ++i)
        note += "\xC5\x9D"; // ŝ
    size_t most = 0;
    bool emptied = false;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(Utf8ToCp1252Plain(std::to_string(i) + note), std::to_string(i) + std::string(2000, 's'));
        const size_t bytes = SpelledTextBytes();
        ASSERT_LE(bytes, kMaxSpelledTextBytes);
        emptied = emptied || bytes < most;
        most = std::max(most, bytes);
    }
    EXPECT_TRUE(emptied);
    EXPECT_GT(most, kMaxSpelledTextBytes / 2);

    std::string longNote;
    for (int i = 0; i < 200000; ++i)
        longNote += "\xC5\x9D";
    const size_t before = SpelledTextBytes();
    EXPECT_EQ(Utf8ToCp1252Plain(longNote), std::string(200000, 's'));
    EXPECT_EQ(SpelledTextBytes(), before);
    FreeLatinSpellings();
    EXPECT_EQ(SpelledTextBytes(), 0u);
}
