/*
 * Reads and writes binary dialog templates in both the classic and the extended layout. Read
 * recognises the layout from the first two WORDs, then takes the header, the optional font and the
 * items strictly in stored order, since no field carries a tag or offset. Write emits the same
 * order, in whichever layout the caller asks for. The helpers for coordinates and items come in
 * matching pairs, so a change to one side needs the same change on the other.
 */
#include "platform/base/DialogTemplate.h"

#include "platform/base/TemplateReader.h"

namespace {

const DWORD kSetFont = 0x40; // DS_SETFONT: a font follows the caption
const WORD kExtendedVersion = 1;
const WORD kExtendedSignature = 0xFFFF;

// The values are stored as WORDs and reinterpreted as signed, so 0xFFFF reads as -1.
BOOL ReadCoordinates(CTemplateReader& reader, short& x, short& y, short& cx, short& cy)
{
    for (short* value : {&x, &y, &cx, &cy}) {
        WORD word;
        if (!reader.ReadWord(word)) return FALSE;
        *value = short(word);
    }
    return TRUE;
}

void WriteCoordinates(CTemplateWriter& writer, short x, short y, short cx, short cy)
{
    for (short value : {x, y, cx, cy})
        writer.WriteWord(WORD(value));
}

BOOL ReadItem(CTemplateReader& reader, BOOL extended, CDialogTemplateItem& item)
{
    // Each item starts on a DWORD boundary; without this step the fields after a text of odd
    // length would be read from the wrong place.
    if (!reader.AlignToDword()) return FALSE;
    if (extended) {
        if (!reader.ReadDword(item.m_dwHelpId) || !reader.ReadDword(item.m_dwExStyle) ||
            !reader.ReadDword(item.m_dwStyle))
            return FALSE;
    } else {
        // The classic layout puts the style before the extended style, the reverse of the extended
        // layout, and has no help id.
        if (!reader.ReadDword(item.m_dwStyle) || !reader.ReadDword(item.m_dwExStyle)) return FALSE;
    }
    if (!ReadCoordinates(reader, item.m_x, item.m_y, item.m_cx, item.m_cy)) return FALSE;
    if (extended) {
        if (!reader.ReadDword(item.m_nId)) return FALSE;
    } else {
        // The classic id is only a WORD and is widened here, while the extended one fills the
        // whole m_nId.
        WORD id;
        if (!reader.ReadWord(id)) return FALSE;
        item.m_nId = id;
    }
    if (!reader.ReadNameOrOrdinal(item.m_nClassOrdinal, item.m_strClass) ||
        !reader.ReadNameOrOrdinal(item.m_nTextOrdinal, item.m_strText))
        return FALSE;
    WORD count;
    if (!reader.ReadWord(count)) return FALSE;
    // The classic size counts its own WORD, the extended one only the bytes that follow.
    size_t dataSize = count;
    // A classic count of 6 therefore means 4 bytes of data. 0 stands for no data at all, and 1 is
    // refused because it could not even cover the count itself; subtracting 2 from it would go
    // below zero.
    if (!extended && count != 0) {
        if (count < 2) return FALSE;
        dataSize = count - 2;
    }
    return reader.ReadBytes(dataSize, item.m_data);
}

void WriteItem(CTemplateWriter& writer, BOOL extended, const CDialogTemplateItem& item)
{
    writer.AlignToDword();
    if (extended) {
        writer.WriteDword(item.m_dwHelpId);
        writer.WriteDword(item.m_dwExStyle);
        writer.WriteDword(item.m_dwStyle);
    } else {
        writer.WriteDword(item.m_dwStyle);
        writer.WriteDword(item.m_dwExStyle);
    }
    WriteCoordinates(writer, item.m_x, item.m_y, item.m_cx, item.m_cy);
    if (extended)
        writer.WriteDword(item.m_nId);
    else
        writer.WriteWord(LOWORD(item.m_nId));
    writer.WriteNameOrOrdinal(item.m_nClassOrdinal, item.m_strClass);
    writer.WriteNameOrOrdinal(item.m_nTextOrdinal, item.m_strText);
    // No data is written as 0 in both layouts, not as a classic count of 2. Four bytes give 6 in
    // the classic layout and 4 in the extended one.
    if (item.m_data.empty())
        writer.WriteWord(0);
    else
        writer.WriteWord(WORD(item.m_data.size() + (extended ? 0 : 2)));
    writer.WriteBytes(item.m_data);
}

} // namespace

BOOL CDialogTemplate::Read(LPCVOID data, size_t size)
{
    *this = CDialogTemplate();
    // Earlier contents are gone by now, and fields are filled as they are read. After FALSE the
    // object holds whatever came before the failure, so callers should not use it as a complete
    // template.
    CTemplateReader reader(data, size);
    WORD version, signature;
    if (!reader.ReadWord(version) || !reader.ReadWord(signature)) return FALSE;
    // Both WORDs must match. Otherwise they are the halves of a classic style, low half first:
    // 0x0040 and 0x90C8 make 0x90C80040.
    m_bExtended = version == kExtendedVersion && signature == kExtendedSignature;
    WORD count;
    if (m_bExtended) {
        if (!reader.ReadDword(m_dwHelpId) || !reader.ReadDword(m_dwExStyle) || !reader.ReadDword(m_dwStyle))
            return FALSE;
    } else {
        // The two WORDs were the style.
        m_dwStyle = MAKELONG(version, signature);
        if (!reader.ReadDword(m_dwExStyle)) return FALSE;
    }
    if (!reader.ReadWord(count) || !ReadCoordinates(reader, m_x, m_y, m_cx, m_cy)) return FALSE;
    if (!reader.ReadNameOrOrdinal(m_nMenuOrdinal, m_strMenu) ||
        !reader.ReadNameOrOrdinal(m_nClassOrdinal, m_strClass) || !reader.ReadText(m_strCaption))
        return FALSE;
    // The font is present only when the style says so; reading it regardless would consume the
    // first item's bytes. The classic layout stores size and face name alone, so weight, italic
    // and charset keep their defaults.
    if (m_dwStyle & kSetFont) {
        WORD pointSize;
        if (!reader.ReadWord(pointSize)) return FALSE;
        m_nPointSize = pointSize;
        if (m_bExtended &&
            (!reader.ReadWord(m_nWeight) || !reader.ReadByte(m_nItalic) || !reader.ReadByte(m_nCharset)))
            return FALSE;
        if (!reader.ReadText(m_strFaceName)) return FALSE;
    }
    // Items are appended as they are read, so a count beyond what the bytes hold allocates nothing.
    for (WORD i = 0; i < count; ++i) {
        CDialogTemplateItem item;
        // An item that fails to read is not appended, but those before it stay in m_items.
        if (!ReadItem(reader, m_bExtended, item)) return FALSE;
        m_items.push_back(std::move(item));
    }
    return TRUE;
}

// The layout comes from the argument and not from m_bExtended, so a template read in one form can
// be written in the other. The classic form has no room for help ids, font weight, italic or
// charset, and keeps only the low WORD of an item's id.
std::vector<BYTE> CDialogTemplate::Write(BOOL bExtended) const
{
    CTemplateWriter writer;
    if (bExtended) {
        writer.WriteWord(kExtendedVersion);
        writer.WriteWord(kExtendedSignature);
        writer.WriteDword(m_dwHelpId);
        writer.WriteDword(m_dwExStyle);
        writer.WriteDword(m_dwStyle);
    } else {
        writer.WriteDword(m_dwStyle);
        writer.WriteDword(m_dwExStyle);
    }
    writer.WriteWord(WORD(m_items.size()));
    WriteCoordinates(writer, m_x, m_y, m_cx, m_cy);
    writer.WriteNameOrOrdinal(m_nMenuOrdinal, m_strMenu);
    writer.WriteNameOrOrdinal(m_nClassOrdinal, m_strClass);
    writer.WriteText(m_strCaption);
    // The same style bit that Read tests decides here, so the font is written exactly when a
    // reader will expect it.
    if (m_dwStyle & kSetFont) {
        // A negative size is written as 0 instead of wrapping to a large WORD.
        writer.WriteWord(WORD(m_nPointSize < 0 ? 0 : m_nPointSize));
        if (bExtended) {
            writer.WriteWord(m_nWeight);
            writer.WriteByte(m_nItalic);
            writer.WriteByte(m_nCharset);
        }
        writer.WriteText(m_strFaceName);
    }
    for (const CDialogTemplateItem& item : m_items)
        WriteItem(writer, bExtended, item);
    return writer.GetBytes();
}
