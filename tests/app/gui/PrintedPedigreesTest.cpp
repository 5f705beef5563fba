// Pedigrees and certificates as a breeder hands them to buyers, printed as the program prints them for a
// cavy of a generated herd whose ancestry is deeper than the form: every generation the form names is
// filled, and every name stands whole where the page has room for it. The printed file is read back
// with pdftotext (each ancestor's full name once for every place the form gives it, no name cut with
// "...") and with pdftoppm against pages looked at by eye. The ancestors' names are of 12, 24 and 40
// characters, of two and of four words.

#include "tests/app/gui/PrintedForms.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/gui/AnimalGeneralPages.h"
#include "records/matings/MatingFields.h"
#include "records/matings/gui/MatingEntrySheet.h"
#include "resources/animal_entry.h"
#include "resources/main_window.h"
#include "resources/records.h"
#include "store/document/TitleHighlightStyles.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordPtr.h"
#include "store/schema/FieldType.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "tools/dbgen/HerdRegisters.h"
#include "platform/gui/QtText.h"
#include "resources/record_list.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

// The deepest chart a ready-made form offers.
constexpr int kDeepest = 8;

// A name of the k-th renamed animal: 12 characters in two words, 24 in four or 40 in four, by turns, so
// that every generation holds names of each length. The last word tells the animals apart.
CString LongName(int k)
{
    static constexpr LPCTSTR kFirst[] = {"Ashgrove", "Brookend", "Clovelly", "Dunmoore",
                                         "Elmfield", "Foxhaven", "Glenwood", "Hawthorn"};
    static constexpr LPCTSTR kSecond[] = {"Amber", "Briar", "Cocoa", "Dusky", "Ember"};
    static constexpr LPCTSTR kThird[] = {"Flint", "Grove", "Hazel", "Ivory", "Jewel"};
    CString code;
    code.Format("%c%c%c", 'K' + k / 676 % 16, 'a' + k / 26 % 26, 'a' + k % 26);
    const LPCTSTR first = kFirst[k % 8];
    CString name;
    switch (k % 3) {
    case 0:
        name.Format("%s %s", first, LPCTSTR(code));
        break;
    case 1:
        name.Format("%s %s %s %s", first, kSecond[k % 5], kThird[k / 5 % 5], LPCTSTR(code));
        break;
    default: {
        CString lower = code;
        lower.MakeLower();
        name.Format("%s Honeysuckle Moonshadow Sunny%s", first, LPCTSTR(lower));
        break;
    }
    }
    return name;
}

// The parents of a chart's subject and of each ancestor: an animal's own, or a mating's pair.
class CLineage
{
public:
    explicit CLineage(CRegister& animals) : m_animals(animals) {}

    int Parent(int animal, bool mother) const
    {
        if (animal == CRegister::kNoRecord) return CRegister::kNoRecord;
        CRecordPtr held(&m_animals, animal);
        const int parent = held->GetFieldInt(mother ? animal_fields::kMother : animal_fields::kFather, -1,
                                             CFieldType::kCurrentValues);
        return parent >= 0 && m_animals.HasRecord(parent) ? parent : CRegister::kNoRecord;
    }
    // Whether every ancestor of the animal within `generations` generations is known.
    bool KnowsAll(int animal, int generations) const
    {
        if (generations == 0) return true;
        const int father = Parent(animal, false), mother = Parent(animal, true);
        return father != CRegister::kNoRecord && mother != CRegister::kNoRecord &&
               KnowsAll(father, generations - 1) && KnowsAll(mother, generations - 1);
    }
    // The ancestors of a pair of parents by the chart's places, parents first, each generation's from
    // the father's father's side to the mother's mother's; kNoRecord where the herd does not know.
    std::vector<std::vector<int>> Places(int father, int mother, int generations) const
    {
        std::vector<std::vector<int>> places{{father, mother}};
        for (int g = 1; g < generations; ++g) {
            std::vector<int> next;
            for (const int child : places.back()) {
                next.push_back(Parent(child, false));
                next.push_back(Parent(child, true));
            }
            places.push_back(next);
        }
        return places;
    }

private:
    CRegister& m_animals;
};

class PrintedPedigrees : public PrintedFormTest
{
protected:
    // Every case reads the printed text back.
    void SetUp() override
    {
        PrintedFormTest::SetUp();
        REQUIRE_TOOL("pdftotext");
    }

    CRegister& Animals() { return Register(kHerdAnimals); }

    // The latest cavy of the herd whose ancestors are known for `generations` generations.
    int DeepCavy(int generations)
    {
        const CLineage lineage(Animals());
        int found = CRegister::kNoRecord;
        for (int r = Animals().m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = Animals().m_allocated.NextMember(r + 1))
            if (lineage.KnowsAll(r, generations)) found = r;
        return found;
    }
    // Every animal of the places, and then the others given, renamed with long names; the names by
    // record.
    std::map<int, CString> RenameAll(const std::vector<std::vector<int>>& places,
                                     std::vector<int> others = {})
    {
        std::vector<int> order;
        for (const std::vector<int>& generation : places)
            order.insert(order.end(), generation.begin(), generation.end());
        order.insert(order.end(), others.begin(), others.end());
        for (const int r : order) {
            if (r == CRegister::kNoRecord || m_names.count(r)) continue;
            const CString name = LongName(int(m_names.size()));
            m_names[r] = name;
            Change(kHerdAnimals, r,
                   [&](CRecord& record) { record.SetFieldText(animal_fields::kName, name); });
        }
        return m_names;
    }

    // What the printed text lacks: each animal of the form's generations whose full name is not there
    // once for every place the form gives it, and every name of theirs cut short with "...". Names in
    // small capitals print as capitals: letters are compared in either case.
    std::vector<std::string> Lacking(const QString& printed, const std::vector<std::vector<int>>& places,
                                     int generations)
    {
        // The cells' sex labels may come between the lines of a wrapped name in the order pdftotext
        // reads them; no name here has them among its words.
        QString flat = printed.simplified();
        static const QRegularExpression kLabels("\\b(Sire|Dam) ");
        flat.remove(kLabels);
        std::map<int, int> placesOf;
        for (int g = 0; g < generations && g < int(places.size()); ++g)
            for (const int r : places[size_t(g)])
                if (r != CRegister::kNoRecord) ++placesOf[r];
        std::vector<std::string> lacking;
        for (const auto& [r, count] : placesOf) {
            const QString name = ToQString(m_names[r]);
            const int shown = int(flat.count(name, Qt::CaseInsensitive));
            if (shown < count)
                lacking.push_back(std::string(LPCTSTR(m_names[r])) + " " + std::to_string(shown) + " of " +
                                  std::to_string(count));
        }
        // A name cut short ends in "..." (the form's own dotted lines for signatures are no names).
        for (const auto& [r, count] : placesOf) {
            const QString whole = ToQString(m_names[r]);
            for (int length = 3; length < whole.size(); ++length)
                if (flat.contains(whole.left(length).trimmed() + "...", Qt::CaseInsensitive)) {
                    lacking.push_back("a name cut short: " + whole.left(length).trimmed().toStdString() +
                                      "...");
                    break;
                }
        }
        if (!lacking.empty()) lacking.push_back("in the printed text: " + printed.toStdString());
        return lacking;
    }
    // The animals of a mating's litter list.
    std::vector<int> Young(int mating)
    {
        std::vector<CString> names;
        for (int n = 1; n <= 15; ++n) {
            CString reference;
            reference.Format("<LitterMate%dName>", n);
            const CString name = Field(kHerdMatings, mating, reference);
            if (!name.IsEmpty()) names.push_back(name);
        }
        std::vector<int> young;
        for (int r = Animals().m_allocated.NextMember(0); r != CRegister::kNoRecord;
             r = Animals().m_allocated.NextMember(r + 1))
            for (const CString& name : names)
                if (Field(kHerdAnimals, r, "<Name>") == name) young.push_back(r);
        return young;
    }
    // The certificate `form` of a cavy with eight known generations, its ancestors given long names and
    // printed to PDF: each name of the form's `generations` once per place and whole, the page as kept.
    void ExpectCertificateWhole(LPCTSTR form, int generations, const char* golden);

    std::map<int, CString> m_names;
};

std::string Listed(const std::vector<std::string>& texts)
{
    std::string list;
    for (const std::string& text : texts)
        list += "\n  " + text;
    return list;
}

// The least room, in points, that keeps two columns of a printed list apart.
constexpr double kColumnGapPoints = 3.0;

// A word of a printed page as pdftotext reads it, with its box in points from the page's top left.
struct CWordBox
{
    QString text;
    double left, top, right, bottom;
};

// The words of the printed file's first page in reading order.
std::vector<CWordBox> WordBoxes(const CString& pdf)
{
    QProcess boxes;
    boxes.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", ToQString(pdf), "-"});
    if (!boxes.waitForFinished(60000)) return {};
    static const QRegularExpression kWord(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<CWordBox> words;
    for (const QRegularExpressionMatch& match :
         kWord.globalMatch(QString::fromUtf8(boxes.readAllStandardOutput())))
        words.push_back({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                         match.captured(3).toDouble(), match.captured(4).toDouble()});
    return words;
}

// Whether two words stand on one line.
bool OnOneLine(const CWordBox& a, const CWordBox& b)
{
    return std::abs(a.top - b.top) < 2;
}

// Each word of the printed file's first page that is one of `words`, top to bottom, with the room between
// it and the words that begin left of it on its line (from the page's edge where none does): less than
// none where one of them runs into it. pdftotext reads a column of a list before the next, so the word
// before it in reading order is seldom its neighbour on the page.
std::vector<std::pair<QString, double>> GapsBefore(const CString& pdf, const QStringList& words)
{
    std::vector<CWordBox> boxes = WordBoxes(pdf);
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const CWordBox& a, const CWordBox& b) { return a.top < b.top; });
    std::vector<std::pair<QString, double>> gaps;
    for (const CWordBox& word : boxes) {
        if (!words.contains(word.text)) continue;
        double end = 0;
        for (const CWordBox& other : boxes)
            if (OnOneLine(other, word) && other.left < word.left) end = std::max(end, other.right);
        gaps.emplace_back(word.text, word.left - end);
    }
    return gaps;
}

// The ready-made pedigrees and cover sheets of a record type, by title, with the generations each charts
// (none for a cover sheet, whose pages name the cavy alone and chart no ancestors), read from its stock data
// ("k5" a 5-generation bracketed tree). A circular pedigree bends its names along its rings as drawn shapes,
// which a PDF's text does not hold.
std::vector<std::pair<CString, int>> ChartForms(const CRecordSchema& schema)
{
    static const QRegularExpression kGenerations("([3-8])$");
    std::vector<std::pair<CString, int>> forms;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, i);
        const CString& type = form.m_strFormTypeName;
        if (type != "Pedigree" && type != "Pedigree Cover Sheet") continue;
        const CString& title = form.m_strTitle.IsEmpty() ? form.m_strName : form.m_strTitle;
        const QRegularExpressionMatch match = kGenerations.match(ToQString(form.m_strExtra));
        forms.emplace_back(title, match.hasMatch() ? match.captured(1).toInt() : 0);
    }
    return forms;
}

void PrintedPedigrees::ExpectCertificateWhole(LPCTSTR form, int generations, const char* golden)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Deep.vdb", 300, 1));
    const int cavy = DeepCavy(kDeepest);
    ASSERT_NE(cavy, CRegister::kNoRecord) << "a cavy with eight known generations";
    const CLineage lineage(Animals());
    const auto places = lineage.Places(lineage.Parent(cavy, false), lineage.Parent(cavy, true), kDeepest);
    RenameAll(places, {cavy});
    const CString pdf = PrintToPdf(kHerdAnimals, cavy, form);
    EXPECT_EQ(Listed(Lacking(PdfText(pdf), places, generations)), "");
    ExpectLooksAsKept(PdfPageAsPicture(pdf, 1, kPageDpi, m_files.Path("printed")), golden);
}

// The 5-generation certificate of a cavy with eight known generations: the fifth generation filled,
// every name whole.
TEST_F(PrintedPedigrees, TheFiveGenerationCertificateShowsEveryGenerationAndEveryNameWhole)
{
    ExpectCertificateWhole("Pedigree - 5 G Bracketed, Logo, Inbreeding", 5,
                           "printed-pedigree-5-generations.png");
}

// The 3-generation certificate: names wider than their cells wrap or shrink rather than run past it.
TEST_F(PrintedPedigrees, TheThreeGenerationCertificateShowsEveryNameWhole)
{
    ExpectCertificateWhole("Pedigree - 3 G Grid, Logo, Inbreeding", 3, "printed-pedigree-3-generations.png");
}

// Every ready-made pedigree of a cavy, each filled to its last generation with whole names; and each cover
// sheet with the cavy's own name whole.
TEST_F(PrintedPedigrees, EveryReadyMadeChartFillsEveryGenerationItNames)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Charts.vdb", 300, 1));
    const int cavy = DeepCavy(kDeepest);
    ASSERT_NE(cavy, CRegister::kNoRecord);
    const CLineage lineage(Animals());
    const auto places = lineage.Places(lineage.Parent(cavy, false), lineage.Parent(cavy, true), kDeepest);
    RenameAll(places, {cavy});
    const auto forms = ChartForms(*Animals().GetSchema());
    ASSERT_FALSE(forms.empty());
    int coverSheets = 0;
    for (const auto& [title, generations] : forms) {
        const CString pdf = PrintToPdf(kHerdAnimals, cavy, title);
        if (generations == 0) {
            ++coverSheets;
            EXPECT_EQ(Listed(Lacking(PdfText(pdf), {{cavy}}, 1)), "") << LPCTSTR(title);
        } else {
            EXPECT_EQ(Listed(Lacking(PdfText(pdf), places, generations)), "") << LPCTSTR(title);
        }
    }
    EXPECT_GT(coverSheets, 0);
}

// The litter certificate of a litter whose parents, grandparents, great-grandparents and young have long
// names: every name whole, and the litter list's sex column apart from the longest name.
TEST_F(PrintedPedigrees, TheLitterCertificateShowsLongNamesWholeWithItsColumnsApart)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Litter.vdb", 300, 1));
    const CLineage lineage(Animals());
    CRegister& matings = Register(kHerdMatings);
    int mating = CRegister::kNoRecord, father = CRegister::kNoRecord, mother = CRegister::kNoRecord;
    for (int r = matings.m_allocated.NextMember(0);
         r != CRegister::kNoRecord && mating == CRegister::kNoRecord;
         r = matings.m_allocated.NextMember(r + 1)) {
        if (Field(kHerdMatings, r, "<LitterMate3Name>").IsEmpty()) continue;
        CRecordPtr held(&matings, r);
        father = held->GetFieldInt(mating_fields::kFather, -1, CFieldType::kCurrentValues);
        mother = held->GetFieldInt(mating_fields::kMother, -1, CFieldType::kCurrentValues);
        if (lineage.KnowsAll(father, 2) && lineage.KnowsAll(mother, 2)) mating = r;
    }
    ASSERT_NE(mating, CRegister::kNoRecord) << "a litter of three or more of parents with known grandparents";
    const std::vector<int> young = Young(mating);
    const auto places = lineage.Places(father, mother, 3);
    RenameAll(places, young);
    const CString pdf = PrintToPdf(kHerdMatings, mating, "Litter Certificate - 3 G Bracketed, Inbreeding");
    const QString printed = PdfText(pdf);
    EXPECT_EQ(Listed(Lacking(printed, places, 3)), "");
    for (const int r : young)
        EXPECT_TRUE(printed.simplified().contains(ToQString(m_names[r]))) << LPCTSTR(m_names[r]);
    // Each sex in the list stands apart from the name before it, by more than a thin space; a sex run
    // into its name is no word of its own, and is missing.
    std::vector<std::string> sexes, printedSexes;
    for (int n = 1; n <= 15; ++n) {
        CString reference;
        reference.Format("<LitterMate%dSex>", n);
        if (const CString sex = Field(kHerdMatings, mating, reference); !sex.IsEmpty())
            sexes.push_back(sex.Str());
    }
    ASSERT_GE(sexes.size(), 3u) << "the young's sexes";
    for (const auto& [word, gap] : GapsBefore(pdf, {"Boar", "Sow"})) {
        printedSexes.push_back(word.toStdString());
        EXPECT_GE(gap, kColumnGapPoints) << word.toStdString();
    }
    EXPECT_EQ(printedSexes, sexes);
    ExpectLooksAsKept(PdfPageAsPicture(pdf, 1, kPageDpi, m_files.Path("printed")),
                      "printed-litter-certificate-long-names.png");
}

// Where a litter-list row's values stand against the list's headings: each value ("" for none) starts
// under its own heading, and the name keeps to its column, its words on the row's line and, wrapped, on
// the lines below it. What is out of place, "" when nothing is.
std::string Misplaced(const std::vector<CWordBox>& words, const std::vector<CString>& headings,
                      const std::vector<CString>& values)
{
    auto wordsOf = [](const CString& text) { return ToQString(text).split(' ', Qt::SkipEmptyParts); };
    // The columns begin where their headings do.
    std::vector<double> starts;
    size_t at = 0;
    for (; at < words.size() && starts.empty(); ++at)
        if (words[at].text == wordsOf(headings[0]).front()) {
            starts = {words[at].left};
            for (size_t h = 1; h < headings.size(); ++h)
                for (const CWordBox& word : words)
                    if (OnOneLine(word, words[at]) && word.left > starts.back() &&
                        word.text == wordsOf(headings[h]).front()) {
                        starts.push_back(word.left);
                        break;
                    }
            if (starts.size() < headings.size()) starts.clear();
        }
    if (starts.empty()) return "no headings";
    constexpr double kSlack = 0.5;
    auto column = [&](double left) {
        int c = -1;
        while (c + 1 < int(starts.size()) && left >= starts[size_t(c + 1)] - kSlack)
            ++c;
        return c;
    };
    const double nameEnd = starts[1] - kSlack;
    // The name's words from `first` on, in reading order: each the next part of the name, whole or broken
    // between its letters, and any other word right of the name's column (the row's other values). The
    // words that are the name's; none when the name is not there.
    const QString name = ToQString(values[0]).remove(' ');
    auto nameFrom = [&](size_t first) {
        std::vector<size_t> taken;
        QString rest = name;
        for (size_t i = first; i < words.size() && !rest.isEmpty(); ++i) {
            if (!words[i].text.isEmpty() && rest.startsWith(words[i].text)) {
                taken.push_back(i);
                rest.remove(0, words[i].text.size());
            } else if (words[i].left < nameEnd) {
                return std::vector<size_t>();
            }
        }
        return rest.isEmpty() ? taken : std::vector<size_t>();
    };
    std::vector<size_t> taken;
    for (size_t first = at; first < words.size() && taken.empty(); ++first)
        taken = nameFrom(first);
    if (taken.empty()) return "no row of " + std::string(LPCTSTR(values[0]));
    const size_t row = taken.front();
    std::string misplaced;
    for (const size_t i : taken)
        if (column(words[i].left) != 0 || words[i].right > nameEnd)
            misplaced += " '" + words[i].text.toStdString() + "' of the name outside its column";
    // The other values' first words on the row's line, each under its heading.
    for (size_t c = 1; c < values.size(); ++c) {
        if (values[c].IsEmpty()) continue;
        const QString first = wordsOf(values[c]).front();
        bool found = false;
        for (const CWordBox& word : words)
            if (OnOneLine(word, words[row]) && word.left > words[row].left && word.text == first) {
                found = true;
                if (column(word.left) != int(c))
                    misplaced +=
                        " '" + first.toStdString() + "' under " +
                        (column(word.left) < 0 ? "no heading"
                                               : std::string(LPCTSTR(headings[size_t(column(word.left))])));
                break;
            }
        if (!found) misplaced += " '" + first.toStdString() + "' not on the row's line";
    }
    return misplaced.empty() ? "" : std::string(LPCTSTR(values[0])) + ":" + misplaced;
}

// A litter whose young have names longer than the name column, of wide letters, of narrow ones and of
// words: each value of a row stands under its own heading, and each name within its column.
TEST_F(PrintedPedigrees, TheLitterListKeepsEachValueUnderItsHeading)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Columns.vdb", 300, 1));
    CRegister& matings = Register(kHerdMatings);
    int mating = CRegister::kNoRecord;
    std::vector<int> young;
    for (int r = matings.m_allocated.NextMember(0); r != CRegister::kNoRecord;
         r = matings.m_allocated.NextMember(r + 1))
        if (std::vector<int> litter = Young(r); litter.size() > young.size()) {
            mating = r;
            young = std::move(litter);
        }
    ASSERT_GE(young.size(), 3u) << "a litter of three or more";
    const std::vector<CString> names = {"Hollinsmead Cinnamon Toffee Satin Boy",
                                        "Hollinsmead Primrose Saffron Dalmatian",
                                        CString('W', 30),
                                        CString('W', 45),
                                        CString('i', 45),
                                        "WWWWWWW MMMMMMMM WWWWWWW MMMMMMMM WWWWWW",
                                        "Lilliput Little Iliffe Ilfracombe Lilywhite"};
    const std::vector<CString> headings = {SubstitutedTerms("~Name~"), SubstitutedTerms("~Sex~"),
                                           SubstitutedTerms("~ShortRegistrationNo~"),
                                           SubstitutedTerms("~FullBreed~")};
    for (size_t batch = 0; batch < names.size(); batch += young.size()) {
        for (size_t k = 0; k < young.size(); ++k)
            Change(kHerdAnimals, young[k], [&](CRecord& record) {
                record.SetFieldText(animal_fields::kName, names[(batch + k) % names.size()]);
                CString number;
                number.Format("HM%d", int(1000 + batch + k));
                record.SetFieldText(animal_fields::kRegNo, number);
            });
        const CString pdf =
            PrintToPdf(kHerdMatings, mating, "Litter Certificate - 3 G Bracketed, Inbreeding");
        const std::vector<CWordBox> words = WordBoxes(pdf);
        for (int n = 1; n <= 15; ++n) {
            std::vector<CString> values;
            for (const LPCTSTR field : {"Name", "Sex", "RegNo", "AbbrevType"}) {
                CString reference;
                reference.Format("<LitterMate%d%s>", n, field);
                values.push_back(Field(kHerdMatings, mating, reference));
            }
            if (!values[0].IsEmpty()) EXPECT_EQ(Misplaced(words, headings, values), "");
        }
        if (batch == 0)
            ExpectLooksAsKept(PdfPageAsPicture(pdf, 1, kPageDpi, m_files.Path("printed")),
                              "printed-litter-list-columns.png");
    }
}

// The ink of the words of a printed page that are `word`, counted in the page's picture at `dpi`: the
// pixels of the colour given (each channel within a quarter of the range) and the dark grey to black
// ones.
struct CInk
{
    int coloured = 0;
    int black = 0;
};
CInk InkOf(const QImage& page, int dpi, const std::vector<CWordBox>& words, const QString& word,
           COLORREF colour)
{
    CInk ink;
    const double scale = dpi / 72.0;
    for (const CWordBox& box : words) {
        if (box.text != word) continue;
        const int left = int(box.left * scale), right = int(box.right * scale);
        const int top = int(box.top * scale), bottom = int(box.bottom * scale);
        for (int y = std::max(top, 0); y < std::min(bottom, page.height()); ++y)
            for (int x = std::max(left, 0); x < std::min(right, page.width()); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                if (std::abs(pixel.red() - GetRValue(colour)) < 64 &&
                    std::abs(pixel.green() - GetGValue(colour)) < 64 &&
                    std::abs(pixel.blue() - GetBValue(colour)) < 64)
                    ++ink.coloured;
                else if (std::max({pixel.red(), pixel.green(), pixel.blue()}) < 96)
                    ++ink.black;
            }
    }
    return ink;
}

// A breeder's first cavies entered through the entry window into a new database, an untitled boar and a
// titled sow, and their litter: the untitled cavy's name is plain in the mating window's pickers and on
// the printed litter certificate, the titled one's in the colour of the style the window gives a new
// cavy's title.
TEST_F(PrintedPedigrees, OnlyATitledCavyShowsInItsTitleHighlightColour)
{
    ASSERT_TRUE(m_app.InitInstance());
    PumpPending();
    Command(ID_FILE_NEW);
    Command(ID_GOTO_ANIMALS);
    auto enterCavy = [&](LPCTSTR name, bool male, LPCTSTR title) {
        return Enter(ID_RECORD_ADD, [&](CPropertySheet& sheet) {
            auto& page = *dynamic_cast<CAnimalGeneralPageBase*>(sheet.GetActivePage());
            page.m_name.SetWindowText(name);
            ClickButton(&page, male ? IDC_ANIMAL_SEX_MALE : IDC_ANIMAL_SEX);
            page.SetDlgItemText(IDC_ANIMAL_FULL_TITLE, title);
        });
    };
    const int boar = enterCavy("Hill Top Bramble", true, "");
    const int sow = enterCavy("Hill Top Clover", false, "Champion");
    ASSERT_GE(boar, 0);
    ASSERT_GE(sow, 0);
    const COLORREF champion =
        GetOpenDatabaseTitleHighlightColour(Field(kHerdAnimals, sow, "<TitleHighlightStyle,text>"));
    ASSERT_NE(champion, DEFAULT_COLOUR) << "the titled cavy has a style of a colour";

    Command(ID_GOTO_MATINGS);
    COLORREF boarShown = 0, sowShown = 0;
    const int mating = Enter(ID_RECORD_ADD, [&](CPropertySheet& sheet) {
        auto& page = *dynamic_cast<CMatingGeneralPage*>(sheet.GetActivePage());
        page.m_father.SelectRecord(boar);
        page.m_mother.SelectRecord(sow);
        boarShown = page.m_father.m_field.m_crText;
        sowShown = page.m_mother.m_field.m_crText;
    });
    ASSERT_GE(mating, 0);
    EXPECT_EQ(boarShown, CColourButton::kUnsetColour);
    EXPECT_EQ(sowShown, champion);

    const CString pdf = PrintToPdf(kHerdMatings, mating, "Litter Certificate - 3 G Bracketed, Inbreeding");
    constexpr int kDpi = 150;
    const QImage page = PdfPageAsPicture(pdf, 1, kDpi, m_files.Path("printed"));
    ASSERT_FALSE(page.isNull());
    const std::vector<CWordBox> words = WordBoxes(pdf);
    const CInk bramble = InkOf(page, kDpi, words, "Bramble", champion);
    const CInk clover = InkOf(page, kDpi, words, "Clover", champion);
    EXPECT_GT(bramble.black, 0);
    EXPECT_EQ(bramble.coloured, 0) << "the untitled cavy's name in the champion's colour";
    EXPECT_GT(clover.coloured, 0);
    EXPECT_EQ(clover.black, 0) << "the titled cavy's name in black";
}

} // namespace
