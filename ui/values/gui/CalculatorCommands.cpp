// The calculator's arithmetic: what each key does to the running value, the pending operator and the
// entry, and how a value is written into the display's digits.

#include "ui/values/gui/CalculatorPopup.h"

#include "platform/gui/Keys.h"
#include "text/NumberText.h"
#include "ui/drawing/WindowUtilities.h"

#include <algorithm>
#include <cmath>

namespace {

// More whole digits than this never show, whatever the display holds.
constexpr int kMostWholeDigits = 13;

// The value with `decimals` decimal places and the zeros at the end of them removed; the decimal point
// itself stays (12.000 gives "12.").
CString FormatDecimals(double value, int decimals)
{
    if (decimals <= 0) return FormatFixedPoint(std::nearbyint(value), 0);
    CString text = FormatFixedPoint(value, -decimals);
    int length = text.GetLength();
    while (length > 0 && text[length - 1] == '0')
        --length;
    return text.Left(length);
}

struct DigitCount
{
    int whole = 0;
    int decimals = 0;
    bool point = false;
};

// The digits of a number text before and after its point (a leading "-" is no digit).
DigitCount CountDigits(const CString& text)
{
    DigitCount count;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch == '.')
            count.point = true;
        else if (ch >= '0' && ch <= '9')
            ++(count.point ? count.decimals : count.whole);
    }
    return count;
}

} // namespace

void CCalculatorPopup::SetValue(double value)
{
    Reset();
    m_dValue = value;
    ShowValue();
}

void CCalculatorPopup::Reset()
{
    m_dValue = 0.0;
    m_strEntry.Empty();
    m_nFlags &= ~DWORD(flagError);
    m_bNewEntry = TRUE;
    m_nPendingOp = cmdNone;
    Invalidate();
}

CString CCalculatorPopup::GetDisplayText() const
{
    if (m_nFlags & flagError) return "Error ";
    if (m_strEntry.IsEmpty()) return "0.";
    return m_strEntry.Find('.') >= 0 ? m_strEntry : m_strEntry + ".";
}

void CCalculatorPopup::RedrawDisplay()
{
    InvalidateRect(&m_rcDisplay, FALSE);
}

void CCalculatorPopup::EnterErrorState()
{
    m_nFlags |= flagError;
    RedrawDisplay();
}

void CCalculatorPopup::RunCommand(int id)
{
    if ((m_nFlags & flagError) && id != cmdClear && id != cmdClearEntry) {
        ErrorBeep();
        return;
    }
    switch (id) {
    case cmdClear:
        Reset();
        return;
    case cmdClearEntry:
        if (m_nFlags & flagError) {
            Reset();
            return;
        }
        m_strEntry.Empty();
        m_bNewEntry = TRUE;
        break;
    case cmdPoint:
        EnterPoint();
        break;
    case cmdDelete:
        DeleteLast();
        break;
    case cmdOK:
        // As Enter: = applies, then the popup accepts.
        PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        return;
    case cmdMultiply:
    case cmdAdd:
    case cmdSubtract:
    case cmdDivide:
    case cmdPercent:
    case cmdEquals:
        ApplyOperator(id);
        return;
    default:
        if (id >= cmdDigit0 && id <= cmdDigit0 + 9) EnterDigit(id - cmdDigit0);
        break;
    }
    RedrawDisplay();
}

void CCalculatorPopup::EnterDigit(int digit)
{
    if (m_bNewEntry) {
        m_strEntry.Empty();
        m_bNewEntry = FALSE;
    }
    if (digit == 0 && m_strEntry.IsEmpty()) return;
    const CString digits = m_strEntry.Left(1) == "-" ? m_strEntry.Mid(1) : m_strEntry;
    const DigitCount count = CountDigits(digits);
    const int limit = std::min(m_nCapacity, digits.Left(1) == "0" ? 16 : 15);
    if ((count.point && count.decimals >= m_nDecimals) || (!count.point && count.whole >= kMostWholeDigits) ||
        count.whole + count.decimals >= limit) {
        ErrorBeep();
        return;
    }
    m_strEntry += char('0' + digit);
}

void CCalculatorPopup::EnterPoint()
{
    if (m_bNewEntry) {
        m_strEntry.Empty();
        m_bNewEntry = FALSE;
    }
    if (m_strEntry.Find('.') >= 0) return;
    m_strEntry += m_strEntry.IsEmpty() ? "0." : ".";
}

void CCalculatorPopup::DeleteLast()
{
    if (m_bNewEntry || m_strEntry.IsEmpty()) return;
    m_strEntry.Delete(m_strEntry.GetLength() - 1);
}

void CCalculatorPopup::ApplyOperator(int op)
{
    double x = 0.0;
    if (!m_strEntry.IsEmpty() && !ParseDouble(m_strEntry, x)) return;
    if (op == cmdPercent) {
        x = m_nPendingOp == cmdMultiply || m_nPendingOp == cmdDivide ? x * m_dValue / 100.0 : 0.0;
    } else {
        switch (m_nPendingOp) {
        case cmdMultiply:
            x = m_dValue * x;
            break;
        case cmdAdd:
            x = x + m_dValue;
            break;
        case cmdSubtract:
            x = m_dValue - x;
            break;
        case cmdDivide:
            if (x == 0.0) {
                EnterErrorState();
                return;
            }
            x = m_dValue / x;
            break;
        default:
            break;
        }
    }
    m_dValue = x;
    m_bNewEntry = TRUE;
    m_nPendingOp = op == cmdPercent || op == cmdEquals ? cmdNone : op;
    ShowValue();
}

void CCalculatorPopup::ShowValue()
{
    // A value beyond every double (an overflow) has no digits to show.
    if (!std::isfinite(m_dValue)) {
        EnterErrorState();
        return;
    }
    CString text = FormatDecimals(m_dValue, m_nDecimals);
    for (;;) {
        // A value between -1 and 1 shows its leading 0 as well.
        const int limit = std::min(m_nCapacity, m_dValue > -1.0 && m_dValue < 1.0 ? 16 : 15);
        const DigitCount count = CountDigits(text);
        if (count.whole > kMostWholeDigits || count.whole > limit) {
            EnterErrorState();
            return;
        }
        if (count.whole + count.decimals <= limit) break;
        // Rounding may add a whole digit; the next round sees it.
        text = FormatDecimals(m_dValue, limit - count.whole);
    }
    m_strEntry = text;
    RedrawDisplay();
}
