// The values of size settings in the device units of a form's layout.
#include "forms/model/BoxSpecs.h"
#include "forms/model/DocForm.h"

#include <climits>
#include <cmath>

namespace {

// Kind 2's other box, when the form holds it and its size along the axis is fixed.
const CFormBox* MeasuredBox(const CBoxSizeSpec& spec, const CDocForm& form, int sizeBit)
{
    const CFormBox* other = form.FindBoxById(UINT(spec.m_refBoxId));
    return other && (other->m_layoutKnown & sizeBit) ? other : nullptr;
}

BOOL CanEvalAlong(const CBoxSizeSpec& spec, const CDocForm& form, int sizeBit)
{
    return spec.m_kind != kSizePercentOfBox || MeasuredBox(spec, form, sizeBit) != nullptr;
}

// Stored lengths and percentages reach 2^32, so the value is computed in doubles (exact far beyond any
// page) and refused rather than converted when it leaves the int range.
std::optional<int> EvalAlong(const CBoxSizeSpec& spec, const CDocForm& form, bool horizontal)
{
    const CFormLayoutResults& layout = form.m_layout;
    double number = spec.m_percent.ToDouble();
    double value = 0;
    switch (spec.m_kind) {
    case kSizePercentOfPage:
        value = number * (horizontal ? layout.printableWidth : layout.printableHeight) / 100;
        break;
    case kSizePercentOfBox: {
        const CFormBox* other = MeasuredBox(spec, form, horizontal ? kLayoutKnownWidth : kLayoutKnownHeight);
        if (!other) return std::nullopt;
        value = number * (horizontal ? other->m_layoutWidth : other->m_layoutHeight) / 100;
        break;
    }
    default:
        number = spec.m_amount.ToDouble();
        value = number * (horizontal ? layout.xResolution : layout.yResolution) + 0.5;
        break;
    }
    value = std::trunc(value);
    if (!(value <= INT_MAX)) return std::nullopt;
    if (value < 0) value = 0;
    // A nonzero setting never gives an empty box or gap.
    if (value == 0 && number != 0) value = 1;
    return int(value);
}

} // namespace

std::optional<int> CBoxSizeSpec::EvalWidth(const CDocForm& form) const
{
    return EvalAlong(*this, form, true);
}

std::optional<int> CBoxSizeSpec::EvalHeight(const CDocForm& form) const
{
    return EvalAlong(*this, form, false);
}

BOOL CBoxSizeSpec::CanEvalWidth(const CDocForm& form) const
{
    return CanEvalAlong(*this, form, kLayoutKnownWidth);
}

BOOL CBoxSizeSpec::CanEvalHeight(const CDocForm& form) const
{
    return CanEvalAlong(*this, form, kLayoutKnownHeight);
}
