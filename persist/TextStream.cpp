/*
 * Feeds text from a file or from memory through one buffer, in which m_nPos marks the next unread
 * byte. ReadBlock drops what was read and appends the next file block, decoded from UTF-16 when
 * needed; text in memory is in the buffer from the start and gets no further block. ChooseReading
 * must come before any reading, since it scans the data from the current position and then goes
 * back.
 */
#include "persist/TextStream.h"

#include <algorithm>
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
        // A file that cannot seek back could not be read again from its start, so it counts as
        // failed; m_bFailed then stops every later ReadBlock.
        if (start < 0 || ferror(m_file) || fseeko(m_file, start, SEEK_SET) != 0) {
            m_bFailed = TRUE;
            return m_reading;
        }
    }
    m_reading = check.GetReading();
    m_bText = check.HoldsText();
    size_t mark = check.GetByteOrderMarkLength();
    if (m_reading == ETextReading::kUtf16LittleEndian || m_reading == ETextReading::kUtf16BigEndian) {
        m_pUtf16 = std::make_unique<CUtf16Decoder>(m_reading == ETextReading::kUtf16BigEndian);
        m_reading = ETextReading::kUtf8;
        // The mark, when the file has one, comes out of the decoder as the UTF-8 one.
        if (mark > 0) mark = kUtf8ByteOrderMark.size();
        if (!m_file) {
            std::string utf8;
            m_pUtf16->Add(std::string_view(m_buffer).substr(m_nPos), utf8);
            m_pUtf16->Finish(utf8);
            m_buffer = std::move(utf8);
            m_nPos = 0;
        }
    }
    // End marks go only after decoding, since in UTF-16 a 0x1A byte can be half of a letter, such
    // as U+011A. ReadBlock keeps the same order for a file.
    if (!m_file) PassOverEndMarks(0);
    for (size_t n = 0; n < mark; ++n)
        Raw();
    return m_reading;
}

void CTextStream::PassOverEndMarks(size_t from)
{
    const auto begin = m_buffer.begin() + std::ptrdiff_t(std::max(from, m_nPos));
    m_buffer.erase(std::remove(begin, m_buffer.end(), kEndOfFileMark), m_buffer.end());
}

BOOL CTextStream::ReadBlock()
{
    if (!m_file || m_bFailed) return FALSE;
    m_buffer.erase(0, m_nPos);
    m_nPos = 0;
    // Unread bytes stay in front of the new ones, which lets TakeIfNext match across a block
    // border.
    const size_t kept = m_buffer.size();
    m_block.resize(kReadBlockSize);
    // A block may end in the middle of the first character, or hold nothing but end marks: the next one
    // brings the rest.
    while (m_buffer.size() == kept) {
        const size_t read = fread(m_block.data(), 1, kReadBlockSize, m_file);
        if (read == 0) {
            if (ferror(m_file))
                m_bFailed = TRUE;
            else if (m_pUtf16)
                m_pUtf16->Finish(m_buffer);
            break;
        }
        const std::string_view block(m_block.data(), read);
        if (m_pUtf16)
            m_pUtf16->Add(block, m_buffer);
        else
            m_buffer += block;
        PassOverEndMarks(kept);
    }
    return m_buffer.size() > kept;
}

BOOL CTextStream::TakeIfNext(std::string_view bytes)
{
    while (m_buffer.size() - m_nPos < bytes.size())
        if (!ReadBlock()) return FALSE;
    if (std::string_view(m_buffer).substr(m_nPos, bytes.size()) != bytes) return FALSE;
    m_nPos += bytes.size();
    return TRUE;
}

void CTextStream::AppendRun(std::string& text, const bool (&stops)[256])
{
    while (Fill()) {
        // Fill may move the buffer, so the pointers are taken anew in each round.
        const char* start = m_buffer.data() + m_nPos;
        const char* end = m_buffer.data() + m_buffer.size();
        const char* stop = start;
        // char may be signed; BYTE keeps the index from 0 to 255.
        while (stop < end && !stops[BYTE(*stop)])
            ++stop;
        text.append(start, size_t(stop - start));
        m_nPos += size_t(stop - start);
        if (stop < end) return;
    }
}

BOOL CTextStream::ReadLine(CString& line)
{
    // On FALSE the argument is unchanged. "a\n\nb" gives "a", an empty line and "b", then FALSE.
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
            // Get also takes the line feed after a carriage return, even when it is the first byte
            // of the next block.
            Get(); // the line end, as one
            break;
        }
        if (!Fill()) break;
    }
    line = CString(std::move(text));
    return TRUE;
}
