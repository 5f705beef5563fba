/*
 * Reads tips of the day from a binary stream: a 4-byte count, a table of 16-byte entries, and the
 * texts the entries point to. CTipReader reads the count once; each Select steps the stored index,
 * loads that entry, and prepares its texts for display. A stream without tips or with a damaged
 * entry yields the fallback tip.
 */
#include "app/TipData.h"

#include "persist/SettingsGroups.h"
#include "platform/base/File.h"
#include "text/TermTable.h"

namespace {

constexpr int kEntrySize = 16;

DWORD ReadLittleEndian(const BYTE* bytes, int width)
{
    DWORD value = 0;
    // Starts at the last byte, the most significant: 34 12 gives 0x1234.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

BOOL SeekTo(CFile& stream, ULONGLONG offset)
{
    // An offset equal to the length is refused as well, since nothing could be read there.
    return offset < stream.GetLength() && stream.Seek(LONGLONG(offset), CFile::begin) == offset;
}

// `length` bytes from the position on; FALSE when the stream ends first.
BOOL ReadText(CFile& stream, UINT length, CString& text)
{
    text.Empty();
    if (length == 0) return TRUE;
    char* buffer = text.GetBuffer(int(length));
    const UINT got = stream.Read(buffer, length);
    // A short read leaves the text empty rather than half filled.
    text.ReleaseBuffer(got == length ? int(length) : 0);
    return got == length;
}

} // namespace

int ReadTipCount(CFile& stream)
{
    BYTE bytes[4];
    if (!SeekTo(stream, 0) || stream.Read(bytes, 4) != 4) return 0;
    const LONG count = LONG(ReadLittleEndian(bytes, 4));
    return count > 0 ? int(count) : 0;
}

CTip FallbackTip()
{
    CTip tip;
    tip.strBody = kTipFallbackText;
    return tip;
}

BOOL ReadTip(CFile& stream, int index, CTip& tip)
{
    BYTE entry[kEntrySize];
    // The table starts after the count, so entry 2 is at 4 + 2 * 16 = 36.
    if (index < 0 || !SeekTo(stream, 4 + ULONGLONG(kEntrySize) * ULONGLONG(index)) ||
        stream.Read(entry, kEntrySize) != kEntrySize)
        return FALSE;
    const DWORD offset = ReadLittleEndian(entry, 4);
    const UINT lengths[3] = {UINT(ReadLittleEndian(entry + 8, 2)), UINT(ReadLittleEndian(entry + 10, 2)),
                             UINT(ReadLittleEndian(entry + 12, 2))};
    tip.nHelpTopic = int(ReadLittleEndian(entry + 4, 4));
    // The title, body and footer lie back to back from this offset, so one seek serves all three
    // reads, which must keep this order. A tip without text skips the seek, as its offset may be
    // the stream's end.
    if (lengths[0] + lengths[1] + lengths[2] > 0 && !SeekTo(stream, offset)) return FALSE;
    return ReadText(stream, lengths[0], tip.strTitle) && ReadText(stream, lengths[1], tip.strBody) &&
           ReadText(stream, lengths[2], tip.strFooter);
}

int StepTipIndex(int current, int count, int step)
{
    if (current < 0) current = 0;
    if (current > count - 1) current = count - 1;
    // Adding count keeps a step of -1 from tip 0 positive: with 5 tips, (5 + 0 - 1) % 5 = 4. The
    // count must not be 0; Select returns earlier in that case.
    return (count + current + step) % count;
}

CString ReflowTipBody(const CString& body)
{
    CString out;
    const int length = body.GetLength();
    for (int i = 0; i < length; ++i) {
        if (body[i] != '\n') {
            out += body[i];
        } else if (i + 1 < length && body[i + 1] == '\n') {
            // A pair of line breaks is a paragraph and stays, while a single one is only a wrapped
            // line: "a\nb\n\nc" becomes "a b\n\nc".
            out += "\n\n";
            ++i;
        } else {
            out += ' ';
        }
    }
    return out;
}

CTipReader::CTipReader(CFile& stream) : m_stream(stream), m_nCount(ReadTipCount(stream)) {}

CTip CTipReader::Select(DWORD& tipNext, int step, CString& counter)
{
    if (m_nCount == 0) return FallbackTip();
    // Compared as unsigned before the cast, so a huge stored value becomes the last tip and not a
    // negative index.
    const int current = tipNext > DWORD(m_nCount - 1) ? m_nCount - 1 : int(tipNext);
    // The index moves on before the tip is read, so an unreadable tip does not hold up the next
    // call.
    SetIntSetting(tipNext, DWORD(StepTipIndex(current, m_nCount, step)), TRUE);
    counter.Format("%d/%d", int(tipNext) + 1, m_nCount);
    CTip tip;
    if (!ReadTip(m_stream, int(tipNext), tip)) return FallbackTip();
    CString substituted;
    tip.strBody = SubstituteTerms(ReflowTipBody(tip.strBody), substituted);
    tip.strTitle = SubstituteTerms(tip.strTitle, substituted);
    tip.strFooter = SubstituteTerms(tip.strFooter, substituted);
    return tip;
}
