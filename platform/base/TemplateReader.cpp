/*
 * Decodes the fields of resource templates from a byte range through one advancing position, and
 * builds the same layouts in a growing byte vector. Texts and ordinals are made of words, going
 * back to their start when the bytes run out. Fields carry no tags, so they must be read in the
 * order they were written, aligned at the same points.
 */
#include "platform/base/TemplateReader.h"

#include "platform/base/Codepage.h"

CTemplateReader::CTemplateReader(LPCVOID data, size_t size)
    : m_data(static_cast<const BYTE*>(data)), m_size(data ? size : 0)
{
}

BOOL CTemplateReader::ReadByte(BYTE& value)
{
    // m_pos never passes m_size, so this unsigned subtraction cannot wrap.
    if (m_size - m_pos < 1) return FALSE;
    value = m_data[m_pos++];
    return TRUE;
}

BOOL CTemplateReader::ReadWord(WORD& value)
{
    if (m_size - m_pos < 2) return FALSE;
    value = WORD(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return TRUE;
}

BOOL CTemplateReader::ReadDword(DWORD& value)
{
    if (m_size - m_pos < 4) return FALSE;
    // Widened before the shift, as a byte of 0x80 or more moved up by 24 does not fit a signed
    // int.
    value = DWORD(m_data[m_pos]) | (DWORD(m_data[m_pos + 1]) << 8) | (DWORD(m_data[m_pos + 2]) << 16) |
            (DWORD(m_data[m_pos + 3]) << 24);
    m_pos += 4;
    return TRUE;
}

BOOL CTemplateReader::ReadBytes(size_t count, std::vector<BYTE>& bytes)
{
    // Comparing with what is left avoids m_pos + count, which a huge count could overflow.
    if (m_size - m_pos < count) return FALSE;
    bytes.assign(m_data + m_pos, m_data + m_pos + count);
    m_pos += count;
    return TRUE;
}

BOOL CTemplateReader::ReadText(CString& text)
{
    const size_t start = m_pos;
    std::u16string units;
    for (;;) {
        WORD unit;
        if (!ReadWord(unit)) {
            m_pos = start;
            return FALSE;
        }
        if (unit == 0) break;
        units += char16_t(unit);
    }
    text = CString(Utf16ToCp1252(units));
    return TRUE;
}

BOOL CTemplateReader::ReadNameOrOrdinal(int& ordinal, CString& name)
{
    const size_t start = m_pos;
    WORD first;
    if (!ReadWord(first)) return FALSE;
    if (first == 0xFFFF) {
        WORD value;
        if (!ReadWord(value)) {
            m_pos = start;
            return FALSE;
        }
        ordinal = value;
        name.Empty();
        return TRUE;
    }
    // The word just read belongs to the text, so ReadText takes it again; a 0 there gives the
    // empty name.
    m_pos = start;
    ordinal = -1;
    return ReadText(name);
}

BOOL CTemplateReader::AlignToDword()
{
    // Rounds up: 5 becomes 8, while 8 stays.
    const size_t aligned = (m_pos + 3) & ~size_t(3);
    if (aligned > m_size) return FALSE;
    m_pos = aligned;
    return TRUE;
}

void CTemplateWriter::WriteByte(BYTE value)
{
    m_bytes.push_back(value);
}

void CTemplateWriter::WriteWord(WORD value)
{
    m_bytes.push_back(LOBYTE(value));
    m_bytes.push_back(HIBYTE(value));
}

void CTemplateWriter::WriteDword(DWORD value)
{
    WriteWord(LOWORD(value));
    WriteWord(HIWORD(value));
}

void CTemplateWriter::WriteBytes(const std::vector<BYTE>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void CTemplateWriter::WriteText(const CString& text)
{
    for (char16_t unit : Cp1252ToUtf16(text.View()))
        WriteWord(WORD(unit));
    WriteWord(0);
}

void CTemplateWriter::WriteNameOrOrdinal(int ordinal, const CString& name)
{
    if (ordinal >= 0) {
        WriteWord(0xFFFF);
        WriteWord(WORD(ordinal));
    } else {
        WriteText(name);
    }
}

void CTemplateWriter::AlignToDword()
{
    // The rounded size is never smaller, so nothing is cut: 6 bytes gain two zeros.
    m_bytes.resize((m_bytes.size() + 3) & ~size_t(3), 0);
}
