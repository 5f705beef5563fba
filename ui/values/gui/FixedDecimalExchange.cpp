/*
 * Exchanges percentages and measurements held as fixed decimals with edits, and checks their
 * ranges separately. The DDX functions read the text when saving and in both directions write the
 * value back in its standard form, so the edit shows what was stored. The DDV functions share
 * CheckRange, which differs only in wording and in how the limits are printed.
 */
#include "ui/values/gui/FixedDecimalExchange.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

CString TextOf(CWnd* edit)
{
    CString text;
    edit->GetWindowText(text);
    return text;
}

// Fails the exchange when the value lies outside the range; `format` names the kind of value and
// takes the two limits as texts.
template <class Formatter>
void CheckRange(CDataExchange* pDX, const CFixedDecimal& value, const CFixedDecimal& minimum,
                const CFixedDecimal& maximum, LPCTSTR format, Formatter formatted)
{
    if (!pDX->m_bSaveAndValidate) return;
    // Both limits belong to the range: with 0 and 100, the values 0 and 100 pass.
    if (value.Compare(minimum) >= 0 && value.Compare(maximum) <= 0) return;
    FailWithWarning(pDX, format, (LPCTSTR)formatted(minimum), (LPCTSTR)formatted(maximum));
}

CString AsPercent(const CFixedDecimal& value)
{
    return value.FormatPercent();
}

CString AsMeasurement(const CFixedDecimal& value)
{
    // Values and limits share this format, so a range message uses the same units as the edit.
    return value.FormatMeasurement(MeasurementUnits);
}

} // namespace

void DDX_Percentage(CDataExchange* pDX, int nIDC, CFixedDecimal& value, int flags)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    if (pDX->m_bSaveAndValidate && !value.Parse(TextOf(edit)) && (flags & DDX_FIXED_REPORT_INVALID))
        FailWithWarning(pDX, "Invalid percentage");
    edit->SetWindowText(value.FormatPercent());
}

// Call this right after DDX_Percentage for the same value: it prepares no control itself, so a
// failure refers to the one prepared last.
void DDV_PercentageRange(CDataExchange* pDX, const CFixedDecimal& value, const CFixedDecimal& minimum,
                         const CFixedDecimal& maximum)
{
    CheckRange(pDX, value, minimum, maximum, "a percentage between %s and %s is expected", AsPercent);
}

void DDX_Measurement(CDataExchange* pDX, int nIDC, CFixedDecimal& value, int flags)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    const BOOL rounded = (flags & DDX_FIXED_SHOWN_ROUNDED) != 0;
    const CString shown = rounded ? value.FormatShownMeasurement(MeasurementUnits) : AsMeasurement(value);
    // A rounded text that was not edited is not read back, as that would lose digits: a value of
    // 1.2345 shown as 1.23 would become 1.23.
    if (pDX->m_bSaveAndValidate && !(rounded && TextOf(edit) == shown)) {
        // Parsing goes into a copy, so a measurement with a refused sign does not reach the
        // caller's value.
        CFixedDecimal read = value;
        if (read.ParseMeasurement(TextOf(edit), MeasurementUnits)) {
            const int sign = read.Compare(CFixedDecimal());
            // Zero fails the positive test but passes the non-negative one below.
            if ((flags & DDX_FIXED_POSITIVE) && sign <= 0)
                FailWithWarning(pDX, "A positive measurement is expected here.");
            if ((flags & DDX_FIXED_NON_NEGATIVE) && sign < 0)
                FailWithWarning(pDX, "A non-negative measurement is expected here.");
            value = read;
        } else if (flags & DDX_FIXED_REPORT_INVALID) {
            FailWithWarning(pDX, "Invalid measurement");
        }
    }
    // An unreadable text that is not reported is replaced here by the value still held.
    edit->SetWindowText(rounded ? value.FormatShownMeasurement(MeasurementUnits) : AsMeasurement(value));
}

void DDV_MeasurementRange(CDataExchange* pDX, const CFixedDecimal& value, const CFixedDecimal& minimum,
                          const CFixedDecimal& maximum)
{
    CheckRange(pDX, value, minimum, maximum, "a measurement between %s and %s is expected", AsMeasurement);
}
