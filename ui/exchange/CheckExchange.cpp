/*
 * Moves check box states to and from values that do not match them directly, in both directions of
 * a dialog data exchange. The bit functions share ExchangeBits, which receives the mask and the
 * sense, while DdxCheckInverted converts a whole int by itself.
 */
#include "ui/exchange/CheckExchange.h"

#include "platform/gui/Button.h"

namespace {

// A check box ticked when the mask bits are set (`tickedWhenSet`) or when they are clear.
void ExchangeBits(CDataExchange* pDX, int nId, DWORD& flags, DWORD mask, bool tickedWhenSet)
{
    int state = BST_UNCHECKED;
    if (!pDX->m_bSaveAndValidate) {
        const bool set = (flags & mask) != 0;
        // With mask 0x06 and flags 0x02 one bit is enough to tick a normal box; saving it ticked
        // then gives 0x06.
        state = set == tickedWhenSet ? BST_CHECKED : BST_UNCHECKED;
        DDX_Check(pDX, nId, state);
        return;
    }
    DDX_Check(pDX, nId, state);
    const bool ticked = state != BST_UNCHECKED;
    if (ticked == tickedWhenSet)
        flags |= mask;
    else
        flags &= ~mask;
}

} // namespace

void DdxCheckInverted(CDataExchange* pDX, int nId, int& value)
{
    int state = value == 0 ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(pDX, nId, state);
    if (pDX->m_bSaveAndValidate) value = state != BST_UNCHECKED ? 0 : 1;
}

void DdxCheckBit(CDataExchange* pDX, int nId, DWORD& flags, DWORD mask)
{
    ExchangeBits(pDX, nId, flags, mask, true);
}

void DdxCheckBitInverted(CDataExchange* pDX, int nId, DWORD& flags, DWORD mask)
{
    ExchangeBits(pDX, nId, flags, mask, false);
}

void DdxCheckBitWord(CDataExchange* pDX, int nId, WORD& flags, WORD mask)
{
    // ExchangeBits needs a DWORD to refer to, so a widened copy is passed; the mask has 16 bits,
    // so casting back loses nothing.
    DWORD wide = flags;
    ExchangeBits(pDX, nId, wide, mask, true);
    flags = WORD(wide);
}
