// Pedigrees and certificates as a breeder hands them to buyers, printed as the program prints them for a
// cavy of a generated herd whose ancestry is deeper than the form: every generation the form names is
// filled, and every name stands whole where the page has room for it. The printed file is read back
// with pdftotext (each ancestor's full name once for every place the form gives it, no name cut with
// "...") and with pdftoppm against pages looked at by eye. The ancestors' names are of 12, 24 and 40
// characters, of two and of four words.

#include "tests/app/gui/PrintedForms.h"

#include "records/animals/AnimalFields.h"
#include "records/matings/MatingFields.h"
#include "store/records/RecordSet.h"
#include "store/registers/RecordPtr.h"
#include "store/schema/FieldType.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "tools/dbgen/HerdRegisters.h"

#include <QRegularExpression>

#include <cmath>
#include <map>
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

    // What the printed text lacks: each ancestor of the form's generations whose full name is not there
    // once for every place the form gives it, and every name of theirs cut short with "...".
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
            const QString name = QString::fromUtf8(LPCTSTR(m_names[r]));
            const int shown = int(flat.count(name));
            if (shown < count)
                lacking.push_back(std::string(LPCTSTR(m_names[r])) + " " + std::to_string(shown) + " of " +
                                  std::to_string(count));
        }
        // A name cut short ends in "..." (the form's own dotted lines for signatures are no names).
        for (const auto& [r, count] : placesOf) {
            const QString whole = QString::fromUtf8(LPCTSTR(m_names[r]));
            for (int length = 3; length < whole.size(); ++length)
                if (flat.contains(whole.left(length).trimmed() + "...")) {
                    lacking.push_back("a name cut short: " + whole.left(length).trimmed().toStdString() +
                                      "...");
                    break;
                }
        }
        if (!lacking.empty()) lacking.push_back("in the printed text: " + printed.toStdString());
        return lacking;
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

// Each word of the printed file's first page that is one of `words`, with the room between it and the
// word before it on its line (pdftotext's word boxes); words that begin their line are left out.
std::vector<std::pair<QString, double>> GapsBefore(const CString& pdf, const QStringList& words)
{
    QProcess boxes;
    boxes.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", QString::fromUtf8(LPCTSTR(pdf)), "-"});
    if (!boxes.waitForFinished(60000)) return {};
    static const QRegularExpression kWord(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>");
    std::vector<std::pair<QString, double>> gaps;
    double lastRight = 0, lastTop = -1;
    for (const QRegularExpressionMatch& match :
         kWord.globalMatch(QString::fromUtf8(boxes.readAllStandardOutput()))) {
        const double left = match.captured(1).toDouble(), top = match.captured(2).toDouble();
        const bool sameLine = lastTop >= 0 && std::abs(top - lastTop) < 2 && left > lastRight - 1;
        if (sameLine && words.contains(match.captured(4)))
            gaps.emplace_back(match.captured(4), left - lastRight);
        lastRight = match.captured(3).toDouble();
        lastTop = top;
    }
    return gaps;
}

// The ready-made pedigrees and cover sheets of a record type, by title, with the generations each charts
// (none for a cover sheet, whose pages show no ancestors' chart), read from its stock data ("k5" a
// 5-generation bracketed tree). A circular pedigree bends its names along its rings as drawn shapes,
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
        const QRegularExpressionMatch match = kGenerations.match(QString::fromUtf8(LPCTSTR(form.m_strExtra)));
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

// Every ready-made pedigree of a cavy, each filled to its last generation with whole names; and the cover
// sheets with nothing cut.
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
    for (const auto& [title, generations] : forms) {
        const CString pdf = PrintToPdf(kHerdAnimals, cavy, title);
        EXPECT_EQ(Listed(Lacking(PdfText(pdf), places, generations)), "") << LPCTSTR(title);
    }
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
    std::vector<CString> youngNames;
    for (int n = 1; n <= 15; ++n) {
        CString reference;
        reference.Format("<LitterMate%dName>", n);
        const CString name = Field(kHerdMatings, mating, reference);
        if (!name.IsEmpty()) youngNames.push_back(name);
    }
    std::vector<int> young;
    for (int r = Animals().m_allocated.NextMember(0); r != CRegister::kNoRecord;
         r = Animals().m_allocated.NextMember(r + 1))
        for (const CString& name : youngNames)
            if (Field(kHerdAnimals, r, "<Name>") == name) young.push_back(r);
    const auto places = lineage.Places(father, mother, 3);
    RenameAll(places, young);
    const CString pdf = PrintToPdf(kHerdMatings, mating, "Litter Certificate - 3 G Bracketed, Inbreeding");
    const QString printed = PdfText(pdf);
    EXPECT_EQ(Listed(Lacking(printed, places, 3)), "");
    for (const int r : young)
        EXPECT_TRUE(printed.simplified().contains(QString::fromUtf8(LPCTSTR(m_names[r]))))
            << LPCTSTR(m_names[r]);
    // Each sex in the list stands apart from the name before it, by more than a thin space.
    for (const auto& [word, gap] : GapsBefore(pdf, {"Boar", "Sow"}))
        EXPECT_GE(gap, kColumnGapPoints) << word.toStdString();
    ExpectLooksAsKept(PdfPageAsPicture(pdf, 1, kPageDpi, m_files.Path("printed")),
                      "printed-litter-certificate-long-names.png");
}

} // namespace
