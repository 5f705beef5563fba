/*
 * Works out how many pixels a dialog unit covers for a font, a window or the screen, and converts
 * sizes and rectangles with it. GetDialogTextExtent takes the window's font object, then asks the
 * window by message, and falls back to the default dialog font; GetFontBaseUnits measures
 * whichever it found. The two base units travel packed in one 32-bit value, horizontal in the low
 * word, so each must fit in 16 bits.
 */
#include "platform/gui/DialogUnits.h"

#include "platform/gui/DeviceCaps.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Font.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The letters Windows measures the average character width with.
const char kBaseUnitLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

constexpr int kDefaultPointSize = 8;
const char kDefaultDialogFace[] = "MS Sans Serif";

LOGFONT MakeLogFont(int pointSize, int weight, bool italic, BYTE charset, const CString& face)
{
    LOGFONT logFont{};
    // A negative height asks for the character height without internal leading. 8 points at 96
    // dots per inch give 8 * 96 / 72 = 10.67, so -11.
    logFont.lfHeight = -MulDiv(pointSize, CDeviceCaps::Screen().m_nLogPixelsY, 72);
    logFont.lfWeight = weight > 0 ? weight : FW_NORMAL;
    logFont.lfItalic = italic ? 1 : 0;
    logFont.lfCharSet = charset;
    // The zeroed structure supplies the terminator, since at most LF_FACESIZE - 1 characters are
    // copied.
    std::strncpy(logFont.lfFaceName, face.GetString(), LF_FACESIZE - 1);
    return logFont;
}

} // namespace

int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0) return -1;
    long long product = static_cast<long long>(nNumber) * nNumerator;
    // Widened before the sign is flipped, as INT_MIN has no positive int.
    long long divisor = nDenominator;
    if (divisor < 0) {
        divisor = -divisor;
        product = -product;
    }
    const long long half = divisor / 2;
    // Half the divisor is added to the magnitude, so -7 / 2 becomes -((7 + 1) / 2) = -4.
    const long long result = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    if (result > INT_MAX || result < INT_MIN) return -1;
    return int(result);
}

CSize GetFontBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QString::fromLatin1(kBaseUnitLetters));
    return CSize(std::max(1, MulDiv(1, width, 52)), std::max(1, metrics.height()));
}

LOGFONT GetDefaultDialogLogFont()
{
    return MakeLogFont(kDefaultPointSize, FW_NORMAL, false, DEFAULT_CHARSET, kDefaultDialogFace);
}

LOGFONT GetDialogTemplateLogFont(const CDialogTemplate& dlgTemplate)
{
    // A negative size drops the template's weight and face too, while 0 or 200 and above replaces
    // only the size.
    if (dlgTemplate.m_nPointSize < 0) return GetDefaultDialogLogFont();
    // A size of 0 (or the odd values some tools write) would give an unreadable dialog.
    const int pointSize = dlgTemplate.m_nPointSize > 0 && dlgTemplate.m_nPointSize < 200
                              ? dlgTemplate.m_nPointSize
                              : kDefaultPointSize;
    const CString face =
        dlgTemplate.m_strFaceName.IsEmpty() ? CString(kDefaultDialogFace) : dlgTemplate.m_strFaceName;
    return MakeLogFont(pointSize, dlgTemplate.m_nWeight, dlgTemplate.m_nItalic != 0,
                       dlgTemplate.m_bExtended ? dlgTemplate.m_nCharset : DEFAULT_CHARSET, face);
}

LONG GetDialogBaseUnits()
{
    // Measured on the first call and kept for the life of the program.
    static const CSize units = [] {
        CFont font;
        const LOGFONT logFont = GetDefaultDialogLogFont();
        font.CreateFontIndirect(&logFont);
        return GetFontBaseUnits(font.GetQFont());
    }();
    return LONG(MAKELONG(WORD(units.cx), WORD(units.cy)));
}

DWORD GetDialogTextExtent(CWnd* pWnd)
{
    CFont* font = pWnd ? pWnd->GetFont() : nullptr;
    if (!font && pWnd) font = CFont::FromHandle(reinterpret_cast<HFONT>(pWnd->SendMessage(WM_GETFONT)));
    if (!font) return DWORD(GetDialogBaseUnits());
    const CSize units = GetFontBaseUnits(font->GetQFont());
    return MAKELONG(WORD(units.cx), WORD(units.cy));
}

CSize DialogUnitsToPixels(int x, int y, CWnd* pWnd)
{
    const DWORD units = GetDialogTextExtent(pWnd);
    // Rounds where MapDialogUnits truncates: 7 units at a base of 6 are 10.5, so 11 here and 10
    // there.
    return CSize(MulDiv(x, LOWORD(units), 4), MulDiv(y, HIWORD(units), 8));
}

void MapDialogUnits(CWnd* pHost, RECT& rect)
{
    if (pHost && pHost->IsKindOf(RUNTIME_CLASS(CDialog))) {
        static_cast<CDialog*>(pHost)->MapDialogRect(&rect);
        return;
    }
    const DWORD units = GetDialogTextExtent(pHost);
    const int baseX = LOWORD(units);
    const int baseY = HIWORD(units);
    rect.left = rect.left * baseX / 4;
    rect.right = rect.right * baseX / 4;
    rect.top = rect.top * baseY / 8;
    rect.bottom = rect.bottom * baseY / 8;
}
