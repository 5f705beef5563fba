#pragma once
// The fields of resource templates (dialogs, menus, accelerator tables): little-endian numbers and
// zero-terminated UTF-16 texts, read without ever going past the end of the bytes, and written.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CTemplateReader
{
public:
    CTemplateReader(LPCVOID data, size_t size);

    size_t GetPosition() const { return m_pos; }

    // Each read returns FALSE, and leaves the position where it was, when the bytes end first.
    BOOL ReadByte(BYTE& value);
    BOOL ReadWord(WORD& value);
    BOOL ReadDword(DWORD& value);
    BOOL ReadBytes(size_t count, std::vector<BYTE>& bytes);
    // A zero-terminated UTF-16 text, in Windows-1252 (a character without a code becomes '?').
    BOOL ReadText(CString& text);
    // A name or an ordinal: a WORD 0 for neither (-1 and an empty name), 0xFFFF and the ordinal (with an
    // empty name), or a zero-terminated text (with the ordinal -1).
    BOOL ReadNameOrOrdinal(int& ordinal, CString& name);
    // Moves on to the next multiple of 4, counted from the start; FALSE when that lies past the end.
    BOOL AlignToDword();

private:
    const BYTE* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

class CTemplateWriter
{
public:
    void WriteByte(BYTE value);
    void WriteWord(WORD value);
    void WriteDword(DWORD value);
    void WriteBytes(const std::vector<BYTE>& bytes);
    // The text in UTF-16 and a terminating zero.
    void WriteText(const CString& text);
    // The ordinal when it is 0 or more, else the name (an empty name writes the WORD 0 of neither).
    void WriteNameOrOrdinal(int ordinal, const CString& name);
    // Zero bytes up to the next multiple of 4.
    void AlignToDword();

    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};
