/*
 * Turns printer settings into a short text block and back. Read checks the size and the magic
 * line, then goes through the lines, handing each known key to a helper that stores a value only
 * if it passes its checks. Write emits the same keys, leaving out fields that still hold their
 * unset value, so that reading the result leaves those fields unset again.
 */
#include "persist/PrinterSettingsBlock.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

constexpr const char* kMagicLine = "PellidorPrinterSettings 1";
constexpr size_t kMaxPageName = 64;

// A whole number of the text within the bounds; FALSE otherwise.
bool ReadInt(const std::string& text, int low, int high, int& value)
{
    // Nine digits at most keep the number below 1000000000, which fits a 32-bit int whatever
    // bounds are passed.
    if (text.empty() || text.size() > 9) return false;
    char* end = nullptr;
    errno = 0;
    const long read = std::strtol(text.c_str(), &end, 10);
    // The end check refuses trailing text such as "300dpi". The output is assigned after all
    // checks, so a refused value leaves the field as it was; with a repeated key the last valid
    // line wins.
    if (errno != 0 || *end != '\0' || read < low || read > high) return false;
    value = int(read);
    return true;
}

// Zero is refused along with negative numbers, because 0 stands for an unset page size.
bool ReadPoints(const std::string& text, double& value)
{
    if (text.empty() || text.size() > 16) return false;
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    // NaN fails both comparisons.
    if (errno != 0 || *end != '\0' || !(read > 0 && read <= CPrinterSettingsBlock::kMaxPagePoints))
        return false;
    value = read;
    return true;
}

bool PrintableName(const std::string& text)
{
    if (text.size() > kMaxPageName) return false;
    // Without the cast, bytes from 0x80 up, as in UTF-8 names, would be negative where char is
    // signed and would be taken for control characters.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

} // namespace

BOOL CPrinterSettingsBlock::Read(const std::string& block)
{
    *this = CPrinterSettingsBlock();
    if (block.size() > kMaxBlockBytes) return FALSE;
    std::istringstream lines(block);
    std::string line;
    if (!std::getline(lines, line) || line != kMagicLine) return FALSE;
    CPrinterSettingsBlock read;
    double width = 0, height = 0;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The split is at the first "=", so a page name may itself contain that character.
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "pageWidth")
            ReadPoints(value, width);
        else if (key == "pageHeight")
            ReadPoints(value, height);
        else if (key == "pageName" && PrintableName(value))
            read.m_strPageName = value.c_str();
        else if (key == "orientation")
            ReadInt(value, 0, 1, read.m_nOrientation);
        else if (key == "resolution")
            ReadInt(value, kMinResolution, kMaxResolution, read.m_nResolution);
        else if (key == "duplex")
            ReadInt(value, 0, 2, read.m_nDuplex);
        else if (key == "colour")
            ReadInt(value, 0, 1, read.m_nColourMode);
        else if (key == "source")
            ReadInt(value, 0, kMaxPaperSource, read.m_nPaperSource);
    }
    // A page size counts only whole.
    if (width > 0 && height > 0) {
        read.m_dPageWidthPoints = width;
        read.m_dPageHeightPoints = height;
    }
    *this = read;
    return TRUE;
}

std::string CPrinterSettingsBlock::Write() const
{
    std::ostringstream out;
    out << kMagicLine << '\n';
    if (m_dPageWidthPoints > 0 && m_dPageHeightPoints > 0)
        out << "pageWidth=" << m_dPageWidthPoints << "\npageHeight=" << m_dPageHeightPoints << '\n';
    if (!m_strPageName.IsEmpty()) out << "pageName=" << LPCTSTR(m_strPageName) << '\n';
    // Orientation, duplex, colour and source have 0 as a real value, so they use -1 for unset and
    // are tested with >= 0; resolution uses 0 for unset.
    if (m_nOrientation >= 0) out << "orientation=" << m_nOrientation << '\n';
    if (m_nResolution > 0) out << "resolution=" << m_nResolution << '\n';
    if (m_nDuplex >= 0) out << "duplex=" << m_nDuplex << '\n';
    if (m_nColourMode >= 0) out << "colour=" << m_nColourMode << '\n';
    if (m_nPaperSource >= 0) out << "source=" << m_nPaperSource << '\n';
    return out.str();
}
