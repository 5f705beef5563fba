#include "persist/TextStream.h"

#include <cstring>
#include <sys/types.h>

namespace {

constexpr size_t kReadBlockSize = 64 * 1024;

} // namespace

CTextStream::CTextStream(FILE* file) : m_file(file) {}

CTextStream::CTextStream(const CString& text) : m_buffer(text.Str()) {}

ETextReading CTextStream::ChooseReading()
{
    CTextReadingCheck check;
    if (!m_file) {
        check.Add(std::string_view(m_buffer).substr(m_nPos));
    } else {
        const off_t start = ftello(m_file);
        std::string block(kReadBlockSize, '\0');
        size_t read;
        while ((read = fread(block.data(), 1, block.size(), m_file)) > 0)
            check.Add(std::string_view(block.data(), read));
        if (start < 0 || ferror(m_file) || fseeko(m_file, start, SEEK_SET) != 0) {
            m_bFailed = TRUE;
            return m_reading;
        }
    }
    m_reading = check.GetReading();
    if (check.HasByteOrderMark())
        for (size_t n = 0; n < kUtf8ByteOrderMark.size(); ++n)
            Raw();
    return m_reading;
}

BOOL CTextStream::ReadBlock()
{
    if (!m_file || m_bFailed) return FALSE;
    m_buffer.resize(kReadBlockSize);
    const size_t read = fread(m_buffer.data(), 1, kReadBlockSize, m_file);
    m_buffer.resize(read);
    m_nPos = 0;
    if (read == 0 && ferror(m_file)) m_bFailed = TRUE;
    return read > 0;
}

void CTextStream::AppendRun(std::string& text, const bool (&stops)[256])
{
    while (Fill()) {
        const char* start = m_buffer.data() + m_nPos;
        const char* end = m_buffer.data() + m_buffer.size();
        const char* stop = start;
        while (stop < end && !stops[BYTE(*stop)])
            ++stop;
        text.append(start, size_t(stop - start));
        m_nPos += size_t(stop - start);
        if (stop < end) return;
    }
}

BOOL CTextStream::ReadLine(CString& line)
{
    if (!Fill()) return FALSE;
    std::string text;
    for (;;) {
        // Whole runs of the block up to the next line end at once.
        const char* start = m_buffer.data() + m_nPos;
        const size_t left = m_buffer.size() - m_nPos;
        size_t run = 0;
        while (run < left && start[run] != '\n' && start[run] != '\r')
            ++run;
        text.append(start, run);
        m_nPos += run;
        if (run < left) {
            Get(); // the line end, as one
            break;
        }
        if (!Fill()) break;
    }
    line = CString(std::move(text));
    return TRUE;
}
