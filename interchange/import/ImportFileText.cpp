#include "interchange/import/ImportFileText.h"

#include "platform/base/Codepage.h"

std::string ShownFileText(std::string_view text, ETextReading reading)
{
    std::string shown;
    if (reading == ETextReading::kWindows1252) {
        for (const char c : text)
            shown += IsUnassignedInCp1252(static_cast<unsigned char>(c))
                         ? std::string(kReplacementCharacterUtf8)
                         : Cp1252ToUtf8(std::string_view(&c, 1));
        return shown;
    }
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        if (DecodeUtf8(text, i) == 0xFFFD)
            shown += kReplacementCharacterUtf8;
        else
            shown += text.substr(start, i - start);
    }
    return shown;
}

CString ReadFileText(std::string_view text, ETextReading reading, CImportFileText& file, char replacement)
{
    file.m_fit = CLetterFit();
    CString converted(ProgramText(text, reading, &file.m_fit, replacement));
    // A text that came through whole need not be held twice.
    if (file.m_fit.IsExact())
        file.m_text.clear();
    else
        file.m_text = ShownFileText(text, reading);
    return converted;
}
