// What the delimited export writes for the cavies, with names and notes holding the delimiter, quotes
// and line breaks, imported into another database through an import layout of the same delimiter and
// quotation character: every value comes back as it was.

#include "interchange/export/TextExport.h"
#include "interchange/import/ImportDriver.h"
#include "persist/CommaText.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/textimport/TextFileTestImporter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

using namespace animal_fields;

CString ExportFieldItem(const CString& name)
{
    CStringArray item;
    item.Add("b");
    item.Add(name);
    item.Add(EncodeStringList(CStringArray()));
    item.Add("");
    item.Add("");
    return EncodeStringList(item);
}

// The file the export writes: its lines, and every line break inside a value, ending in CR LF.
std::string ExportedFile(const CExportLayout& layout, CRegister& reg)
{
    CTextExportLines lines(layout, reg);
    std::string text;
    auto add = [&text](const CString& line) {
        for (const char c : line.Str())
            text += c == '\n' ? std::string("\r\n") : std::string(1, c);
        text += "\r\n";
    };
    if (lines.HasHeading()) add(lines.GetHeading());
    for (int r = reg.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = reg.m_allocated.NextMember(r + 1))
        add(lines.GetLine(r));
    return text;
}

TEST(ExportRoundTrip, EveryNameAndNoteComesBackAsTheExportWroteIt)
{
    CImportDatabase source;
    CRegister& animals = source.Animals();
    const std::map<int, std::pair<const char*, const char*>> values = {
        {source.m_nRex, {"Rex, \"the Red\"", "Sire of \"Pip\";\nline two\twith a tab"}},
        {source.m_nBella, {"Bella's Dream", "'single' and \"double\", | # ;"}},
        {source.m_nPip, {"Pip", "one\r\ntwo\nthree"}},
    };
    source.Document().BeginUpdate(0);
    for (const auto& [r, texts] : values) {
        CRecord* copy = animals.BeginUpdate(r);
        copy->SetFieldText(kName, texts.first);
        copy->SetFieldText(kNotes, texts.second);
        animals.CommitUpdate(copy);
    }
    source.Document().EndUpdate(TRUE);

    struct Case
    {
        int delimiter;
        const char* otherDelimiter;
        int quote;
        const char* otherQuote;
    } cases[] = {
        {CExportLayout::kComma, "", CExportLayout::kNoQuote, ""},
        {CExportLayout::kComma, "", CExportLayout::kDoubleQuote, ""},
        {CExportLayout::kTab, "", CExportLayout::kSingleQuote, ""},
        {CExportLayout::kOtherDelimiter, ";", CExportLayout::kOtherQuote, "#"},
    };
    CScratchFolder folder;
    for (const Case& c : cases) {
        CExportLayout exportLayout;
        exportLayout.m_fields.Add(ExportFieldItem(animals.GetFieldName(kName)));
        exportLayout.m_fields.Add(ExportFieldItem(animals.GetFieldName(kNotes)));
        exportLayout.m_nDelimiter = c.delimiter;
        exportLayout.m_strOtherDelimiter = c.otherDelimiter;
        exportLayout.m_nQuote = c.quote;
        exportLayout.m_strOtherQuote = c.otherQuote;
        const std::string path =
            std::string(folder.Path()) + "/cavies-" + std::to_string(c.delimiter) + std::to_string(c.quote);
        std::ofstream(CString(path).ToUtf8(), std::ios::binary) << ExportedFile(exportLayout, animals);

        // The import layout says what the export layout said (the kinds count alike).
        CImportLayout importLayout;
        importLayout.m_nDelimiter = c.delimiter;
        importLayout.m_strDelimiter = c.otherDelimiter;
        importLayout.m_nQuote = c.quote;
        importLayout.m_strQuote = c.otherQuote;
        importLayout.AddFieldText("+;15;0;1;1;");
        importLayout.AddFieldText("+;5;0;1;1;");
        CImportDatabase target;
        CScriptedImportQuestions questions;
        target.Animals()
            .GetConfigList(CRegister::kImportLayouts)
            .SetItem("Back", importLayout.ToText(), CImportLayout::kItemId);
        CTextFileTestImporter importer(target.Document(), kHerdAnimals, "Back", path.c_str());
        ASSERT_EQ(kImportCommitted, RunImport(importer).m_nOutcome) << path;
        for (const auto& [r, texts] : values) {
            const int back = target.Find(target.Animals(), kName, texts.first);
            ASSERT_GE(back, 0) << texts.first << " in " << path;
            // The store keeps line breaks as line feeds, as the export read them.
            std::string notes = texts.second;
            for (size_t at; (at = notes.find("\r\n")) != std::string::npos;)
                notes.erase(at, 1);
            EXPECT_EQ(notes, std::string(target.Text(target.Animals(), back, kNotes))) << path;
        }
    }
}

} // namespace
