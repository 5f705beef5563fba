// The text-file import's readers over arbitrary bytes, from memory and from a file: comma-separated with
// double quotes, comma-separated without a quotation character (values that begin with a double quote
// still quoted), tab-separated with an other quotation character, and fixed width up to column 2047.

#include "fuzz/FuzzInputFile.h"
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
    std::vector<CImportLayout> layouts(4);
    layouts[0].m_nQuote = CImportLayout::kDoubleQuote;
    layouts[1].m_bIgnoreHeader = FALSE;
    layouts[2].m_nDelimiter = CImportLayout::kTab;
    layouts[2].m_nQuote = CImportLayout::kOtherQuote;
    layouts[2].m_strQuote = "|";
    layouts[3].m_bDelimited = FALSE;
    return layouts;
}

void ReadAll(const CImportLayout& layout, CTextStream& stream)
{
    const std::vector<CTextFieldPosition> positions = {{1, 5}, {4, 1024}, {2000, 48}};
    CTextRecordReader reader(layout, positions);
    reader.Open(stream);
    CStringArray values;
    while (reader.ReadRecord(values)) {
        if (values.GetSize() != INT_PTR(positions.size())) __builtin_trap();
    }
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    static const std::vector<CImportLayout> layouts = Layouts();
    static const CFuzzInputFile file("text-records");
    const CString text(reinterpret_cast<const char*>(data), int(size));
    const char* path = file.Write(data, size);
    for (const CImportLayout& layout : layouts) {
        CTextStream memory(text);
        ReadAll(layout, memory);
        if (FILE* stream = fopen(path, "rb")) {
            CTextStream fromFile(stream);
            ReadAll(layout, fromFile);
            fclose(stream);
        }
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const std::string csv =
        "Name,Sire,Notes\r\n\"Smith, Jr\",Max,\"two\r\nlines \"\"quoted\"\"\"\r\nPlain,,\r\n";
    const std::string fixed = "Sukie Red  \nToby  Pink\r" + std::string(3000, 'x') + "\n";
    return {FuzzBytes(csv.begin(), csv.end()), FuzzBytes(fixed.begin(), fixed.end())};
}
