// The HTML pedigree of an animal of a generated herd, filled from its records as the HTML form view fills
// it, read back by an HTML parser, and saved as a page read back as a browser reads it.
#include "forms/text/HtmlFormOutput.h"
#include "forms/text/HtmlPageFile.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "pedigree/forms/HtmlPedigree.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "store/records/Record.h"
#include "tests/support/BrowserReading.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using CHtmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Parses with libxml2's forgiving HTML parser, its messages and network access turned off. The
// input is declared as Windows-1252, and libxml2 hands names and contents back as UTF-8. The
// returned pointer owns the document, so nodes taken from it are valid only while it lives.
CHtmlDocument ParseHtml(const CString& text)
{
    return CHtmlDocument(htmlReadMemory(LPCTSTR(text), text.GetLength(), nullptr, "windows-1252",
                                        HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
                         xmlFreeDoc);
}

std::string Name(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

// Visits the node, its following siblings and everything below them, depth first, so elements are
// found in document order and an outer table comes before one nested in it. A null node, as under
// an element without children, ends the walk.
void CollectElements(xmlNode* node, const char* name, std::vector<xmlNode*>& found)
{
    for (xmlNode* child = node; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        if (Name(child) == name) found.push_back(child);
        CollectElements(child->children, name, found);
    }
}

std::vector<xmlNode*> Elements(xmlNode* root, const char* name)
{
    std::vector<xmlNode*> found;
    CollectElements(root, name, found);
    return found;
}

// Looks one level down only, unlike Elements, so cells of a table nested in a cell are not counted
// as cells of the row.
std::vector<xmlNode*> Children(xmlNode* parent, const char* name)
{
    std::vector<xmlNode*> found;
    for (xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && Name(child) == name) found.push_back(child);
    return found;
}

// xmlGetProp returns a copy that must be freed here. A missing attribute gives null and becomes an
// empty string, which the span check relies on.
std::string Attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    const std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// Joins the text of everything below the node with its entities resolved, so "&lt;" in the page is
// compared as "<". The returned copy must be freed as well.
std::string Text(xmlNode* node)
{
    xmlChar* value = xmlNodeGetContent(node);
    const std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// The herd is generated once and shared by the tests of this suite, so a test that changes a
// record has to put the old value back.
class HtmlPedigreePage : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_database = new CHerdDatabase;
        GenerateHerd(*s_database, {300, 1});
    }
    static void TearDownTestSuite()
    {
        delete s_database;
        s_database = nullptr;
    }

    CRegister& Animals() { return s_database->GetRegister(kHerdAnimals); }
    // Gives the record number of the father of record r, from a link table rebuilt out of the
    // register at each call. The test that follows the line of fathers checks for a negative
    // number before it goes on.
    int Father(int r)
    {
        CParentLinkTable table(&Animals());
        table.Rebuild();
        return table.GetCommitted().GetFather(r);
    }

    // The youngest animal, whose pedigree is full for many generations.
    int Subject() { return Animals().GetRecordCount() - 1; }

    // Runs the whole way from options to page: the options text is applied to the style, the style
    // becomes markup with field names, and the markup is expanded with the subject's values.
    CString Page(LPCTSTR options, const CHtmlPedigreeStyle& style = CHtmlPedigreeStyle())
    {
        const CString markup = BuildHtmlPedigreeText(
            ApplyHtmlPedigreeOptions(style, kAnimalPedigree, options, GetDefaultPedigreeColumnStyle()),
            kAnimalPedigree);
        return ExpandHtmlFormMarkup(Animals(), Subject(), markup);
    }

    static CHerdDatabase* s_database;
};

CHerdDatabase* HtmlPedigreePage::s_database = nullptr;

TEST_F(HtmlPedigreePage, FiveGenerationsAreBalancedRowsWhoseSpansFillEachColumn)
{
    const CString html = Page("5");
    const CHtmlDocument document = ParseHtml(html);
    ASSERT_TRUE(document);
    const std::vector<xmlNode*> tables = Elements(xmlDocGetRootElement(document.get()), "table");
    ASSERT_GE(tables.size(), 3u);
    // The elements come in document order, so this is the table that opens last in the page.
    xmlNode* ancestors = tables.back();
    std::vector<xmlNode*> rows = Children(ancestors, "tr");
    if (rows.empty()) // a parser may put the rows in a body of the table
        for (xmlNode* body : Children(ancestors, "tbody"))
            rows = Children(body, "tr");
    ASSERT_EQ(rows.size(), 1u + 32u) << "the labels' row and a row a fifth-generation ancestor";
    EXPECT_EQ(Children(rows[0], "td").size(), 5u);

    // Adds up the rows covered in each column. Generation g, counted from 0, has 2^(g+1) ancestors
    // sharing 32 rows, so the first column is 2 cells of 16 rows and the last 32 cells of one.
    int spans[5] = {};
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::vector<xmlNode*> cells = Children(rows[i], "td");
        ASSERT_FALSE(cells.empty());
        ASSERT_LE(cells.size(), 5u);
        // A row holds the cells whose spans start there, out to the last generation.
        const int first = 5 - int(cells.size());
        // The first ancestors' row has five cells and starts in column 0. The second has only a
        // fifth-generation cell, so first is 4 and its span is added to the last column.
        for (size_t c = 0; c < cells.size(); ++c) {
            const std::string rowspan = Attribute(cells[c], "rowspan");
            spans[first + c] += rowspan.empty() ? 1 : std::stoi(rowspan);
            EXPECT_EQ(rowspan.empty(), first + c == 4) << i << " " << c;
        }
    }
    for (int generation = 0; generation < 5; ++generation)
        EXPECT_EQ(spans[generation], 32) << generation;

    // The first row names the father's line out to the fifth generation.
    int ancestor = Subject();
    // Column 0 is the subject's father, column 1 his father, and so on. The check for a negative
    // number comes before the record is fetched by it.
    for (int generation = 0; generation < 5; ++generation) {
        ancestor = Father(ancestor);
        ASSERT_GE(ancestor, 0);
        const std::string name = LPCTSTR(Animals().GetRecord(ancestor)->GetFieldText(kHerdAnimalName, 0));
        EXPECT_NE(Text(Children(rows[1], "td")[generation]).find(name), std::string::npos) << generation;
    }
}

TEST_F(HtmlPedigreePage, RecordValuesStayTextAndFileNamesStayInTheirAttributes)
{
    const int father = Father(Subject());
    CRecord* record = Animals().GetRecord(father);
    const CString name = record->GetFieldText(kHerdAnimalName, 0);
    // Both values hold characters with a meaning in HTML: a tag and an ampersand in the name, and
    // quotes, an ampersand and an angle bracket in the file name. The parser must give them back
    // unchanged, the name as text and the file name as an attribute.
    record->SetFieldText(kHerdAnimalName, "<script>alert(1)</script> & Co");
    record->SetFieldText(animal_fields::kPictureFileName1, "a\"b<&c's.jpg");

    CHtmlPedigreeStyle style;
    style.m_bUseUrlPrefix = TRUE;
    style.m_strUrlPrefix = "pics/";
    const CString html = Page("a2", style);
    // Restored before the first ASSERT, which would leave the test at once on failure and keep the
    // changed name in the shared herd.
    record->SetFieldText(kHerdAnimalName, name);
    record->SetFieldText(animal_fields::kPictureFileName1, "");

    const CHtmlDocument document = ParseHtml(html);
    ASSERT_TRUE(document);
    xmlNode* root = xmlDocGetRootElement(document.get());
    EXPECT_TRUE(Elements(root, "script").empty());
    EXPECT_NE(Text(root).find("<script>alert(1)</script> & Co"), std::string::npos);
    std::vector<std::string> sources;
    for (xmlNode* image : Elements(root, "img"))
        sources.push_back(Attribute(image, "src"));
    // An animal without a file name must give no img element at all, not one with an empty
    // address.
    ASSERT_EQ(sources.size(), 1u) << "the father's picture; the others have none";
    EXPECT_EQ(sources[0], "pics/a\"b<&c's.jpg");
}

// Saved as a file, the page says that it is Windows-1252 first in its head, so that a browser that
// assumes another encoding (a Polish or a UTF-8 default) still shows every letter of the names.
TEST_F(HtmlPedigreePage, TheSavedPageShowsItsLettersWhateverTheBrowserAssumes)
{
    const int father = Father(Subject());
    CRecord* record = Animals().GetRecord(father);
    const CString name = record->GetFieldText(kHerdAnimalName, 0);
    // In Windows-1252 the bytes 0xFC, 0x80 and 0x8C are u with diaeresis, the euro sign and the OE
    // ligature. The last two are control codes in ISO-8859-1, so they tell the two encodings
    // apart.
    record->SetFieldText(kHerdAnimalName, "Z\xFCrich \x80 \x8Cuvre");
    const CString markup = BuildHtmlPedigreeText(
        ApplyHtmlPedigreeOptions(CHtmlPedigreeStyle(), kAnimalPedigree, "3", GetDefaultPedigreeColumnStyle()),
        kAnimalPedigree);
    CStringArray lines;
    ProduceHtmlFormLines(Animals(), Subject(), markup, lines);
    record->SetFieldText(kHerdAnimalName, name);

    // Changes the lines in place, so it has to run before they are joined into the file's text.
    MakeHtmlPageFileLines(lines);
    std::string file;
    for (const CString& line : lines)
        file += line.Str() + "\r\n";
    // Searching backwards from position 0 can match only at the very start, so the declaration
    // must come before the title and everything else.
    EXPECT_EQ(file.rfind("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                         "charset=windows-1252\"><title>",
                         0),
              0u)
        << file.substr(0, 200);
    const std::optional<std::string> shown = browser_reading::ReadPage(file);
    ASSERT_TRUE(shown);
    // The page is read back as UTF-8: 0xFC has become C3 BC, 0x80 has become E2 82 AC and 0x8C has
    // become C5 92.
    EXPECT_NE(shown->find("Z\xC3\xBCrich \xE2\x82\xAC \xC5\x92uvre"), std::string::npos);
}

} // namespace
