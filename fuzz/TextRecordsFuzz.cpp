// The text-file import's readers over arbitrary bytes, from memory and from a file, each in the reading its
// bytes choose: comma-separated with double quotes, comma-separated without a quotation character (values
// that begin with a double quote still quoted), tab-separated with an other quotation character,
// separated by "¬" with "«" quotes (two bytes each in UTF-8), and fixed width up to column 2047;
// then the whole import of the bytes through one of those layouts into a saved herd (FuzzImport.h),
// each record's name, parents, date of birth and breeder decoded, matched, linked and written, or the
// run cancelled part-way.

#include "fuzz/FuzzImport.h"
#include "fuzz/FuzzInputFile.h"
#include "interchange/textimport/TextFileImport.h"
#include "interchange/textimport/TextRecordReader.h"
#include "persist/TextStream.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "store/registers/ImportLayout.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<CImportLayout> Layouts()
{
    std::vector<CImportLayout> layouts(5);
    layouts[0].m_nQuote = CImportLayout::kDoubleQuote;
    layouts[1].m_bIgnoreHeader = FALSE;
    layouts[2].m_nDelimiter = CImportLayout::kTab;
    layouts[2].m_nQuote = CImportLayout::kOtherQuote;
    layouts[2].m_strQuote = "|";
    layouts[3].m_bDelimited = FALSE;
    layouts[4].m_nDelimiter = CImportLayout::kOtherDelimiter;
    layouts[4].m_strDelimiter = "\xAC";
    layouts[4].m_nQuote = CImportLayout::kOtherQuote;
    layouts[4].m_strQuote = "\xAB";
    return layouts;
}

// The layouts' names in the herd's list of import layouts, each with the fields the import fills: at
// ten-character columns from the first when fixed width.
const LPCTSTR kLayoutNames[] = {"Quoted", "Unquoted", "Tabs", "Fixed", "Marks"};

void StoreImportLayouts(const std::vector<CImportLayout>& layouts)
{
    CRegister& animals = CFuzzHerd::Get().Db().GetRegister(kHerdAnimals);
    const LPCTSTR fields[] = {"+;15;0;10;1;0,,", "+;27;15;10;11;0,,", "+;28;15;10;21;0,,", "+;30;0;10;31;0,,",
                              "+;25;96;20;41;0,,"};
    for (size_t n = 0; n < layouts.size(); ++n) {
        CImportLayout layout = layouts[n];
        for (const LPCTSTR field : fields)
            layout.AddFieldText(field);
        animals.GetConfigList(CRegister::kImportLayouts)
            .SetItem(kLayoutNames[n], layout.ToText(), CImportLayout::kItemId);
    }
    CFuzzHerd::Get().TakeAsSaved();
}

class CFuzzTextImport : public CFuzzImportSession
{
public:
    CFuzzTextImport(const CString& text, LPCTSTR layout, size_t size)
        : CFuzzImportSession(m_options, kHerdAnimals, size), m_text(text)
    {
        m_options.m_strLayout = layout;
        m_options.m_bFromClipboard = 1;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR fileName) override
    {
        return m_source.Open(*GetRegister(), m_options.m_strLayout, fileName, m_text);
    }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override
    {
        int cancel = 0;
        BOOL failed = FALSE;
        if (m_source.ReadRecord(*this, cancel, failed)) return TRUE;
        error = cancel != 0 || failed;
        return FALSE;
    }

private:
    CTextFileImportOptions m_options;
    CString m_text;
    CTextFileSource m_source;
};

void ReadAll(const CImportLayout& layout, CTextStream& stream)
{
    const std::vector<CTextFieldPosition> positions = {{1, 5}, {4, 1024}, {2000, 48}};
    stream.ChooseReading();
    CTextRecordReader reader(layout, positions);
    reader.Open(stream);
    CStringArray values;
    while (reader.ReadRecord(values)) {
        if (values.GetSize() != INT_PTR(positions.size())) __builtin_trap();
    }
}

// The layouts, stored in the fuzz herd the first time.
const std::vector<CImportLayout>& StoredLayouts()
{
    static const std::vector<CImportLayout> layouts = Layouts();
    [[maybe_unused]] static const bool stored = (StoreImportLayouts(layouts), true);
    return layouts;
}

} // namespace

void FuzzPrepare()
{
    StoredLayouts();
}

void FuzzOneInput(const BYTE* data, size_t size)
{
    const std::vector<CImportLayout>& layouts = StoredLayouts();
    static const CFuzzInputFile file("text-records");
    const CString text(reinterpret_cast<const char*>(data), int(size));
    const CString path = file.Write(data, size);
    for (const CImportLayout& layout : layouts) {
        CTextStream memory(text);
        ReadAll(layout, memory);
        if (FILE* stream = fopen(path.ToUtf8().c_str(), "rb")) {
            CTextStream fromFile(stream);
            ReadAll(layout, fromFile);
            fclose(stream);
        }
    }
    CFuzzTextImport import(text, kLayoutNames[size % layouts.size()], size);
    CFuzzHerd::Get().Import(import);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const std::string csv =
        "Name,Sire,Notes\r\n\"Smith, Jr\",Max,\"two\r\nlines \"\"quoted\"\"\"\r\nPlain,,\r\n";
    const std::string fixed = "Sukie Red  \nToby  Pink\r" + std::string(3000, 'x') + "\n";
    const std::string marks = "Name\xC2\xACNotes\nRicciard\xC3\xAC\xC2\xAC\xC2\xAB"
                              "a\xC2\xAC\xC2\xAB\xC2\xAB\xC2\xAB\xFF\n";
    const std::string utf16("\xFF\xFEN\0,\0\x41\x01\r\0\n\0\x3D\xD8\x39\xDC,\0", 18);
    return {FuzzBytes(csv.begin(), csv.end()), FuzzBytes(fixed.begin(), fixed.end()),
            FuzzBytes(marks.begin(), marks.end()), FuzzBytes(utf16.begin(), utf16.end())};
}
