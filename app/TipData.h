#pragma once
// The Tip of the Day texts built into the program: a stream of little-endian fields, the tip count
// first, then one 16-byte entry per tip (offset of its texts, help topic, the lengths of title, body
// and footer, a reserved word), then the texts without terminators. Reading trusts nothing: any entry
// or text that reaches past the end gives the fallback tip.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFile;

struct CTip
{
    int nHelpTopic = 0;
    CString strTitle;
    CString strBody;
    CString strFooter;
};

// The text shown when a tip cannot be read.
inline constexpr LPCTSTR kTipFallbackText = "Sorry, tip data is not available";

// The tip count at the start of the stream; 0 when it cannot be read or is negative.
int ReadTipCount(CFile& stream);
// Tip `index` as stored (no terms substituted, no reflow); FALSE when any seek or read fails.
BOOL ReadTip(CFile& stream, int index, CTip& tip);
// The fallback tip: no topic, no title, the fallback body.
CTip FallbackTip();

// The index after a step of +1 or -1 from `current`, which is first held within 0 to count - 1;
// wraps at both ends. count must be above 0.
int StepTipIndex(int current, int count, int step);

// Single line breaks of the data become blanks; a blank line ("\n\n") stays a paragraph break.
CString ReflowTipBody(const CString& body);

// The tips of one stream, as the dialog shows them: the count is read once, at construction.
class CTipReader
{
public:
    explicit CTipReader(CFile& stream);

    int GetCount() const { return m_nCount; }
    // Moves `tipNext` one step (+1 or -1) on, marks the settings changed, and gives that tip with its
    // body reflowed and the terms of all three texts substituted, and the counter ("3/100"). Without
    // tips: the fallback tip, `tipNext` and the counter untouched.
    CTip Select(DWORD& tipNext, int step, CString& counter);

private:
    CFile& m_stream;
    int m_nCount;
};
