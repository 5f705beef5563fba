#include "interchange/import/ImportFileText.h"

CString ReadFileText(std::string_view text, ETextReading reading, CImportFileText& file, char replacement)
{
    file.m_fit = CLetterFit();
    CString converted(ProgramText(text, reading, &file.m_fit, replacement));
    // Only a UTF-8 text changes on its way in; the rest need not be held twice.
    if (file.m_fit.IsExact())
        file.m_text.clear();
    else
        file.m_text.assign(text);
    return converted;
}
