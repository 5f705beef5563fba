/*
 * Holds the settings of one merge item, turns them into a packed text and back, and works out the
 * item's value during an output run. WriteText and ReadText share one element order; older
 * versions are still read, but only the newest is written. In a run, Prepare clears the value and
 * Collect follows it; both hand the work to the single data source that the merge type and
 * rendition select, which receives m_nFlagValue and m_strValueText to fill. The other sources stay
 * idle, yet are copied, compared and stored like the selected one.
 */
#include "merge/MergeItem.h"

#include "merge/MergeFieldRef.h"
#include "merge/MergeKinds.h"
#include "merge/MergeSourceChoices.h"
#include "merge/RecordFieldValues.h"
#include "merge/RenditionFields.h"
#include "forms/model/FormBox.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"
#include "text/PictureCodes.h"

#include <cctype>
#include <cmath>

IMPLEMENT_DYNAMIC(CMergeItem, CObject)

namespace {

// The merge type number is the index, so the order here must follow those numbers. A new type
// needs its name here and a new kLastMergeType, which bounds both the lookup and the numbers
// ReadText accepts.
constexpr LPCTSTR kMergeTypeNames[] = {
    "Ask-Flag",       "Ask-Text",    "Ask-Date",   "Ask-Currency",           "Ask-Count",
    "Custom-Text",    "Field-Flag",  "Field-Text", "Field-Text (Multiline)", "Field-Date",
    "Field-Currency", "Field-Count", "Custom-Flag"};
constexpr LPCTSTR kRenditionNames[] = {"Flag Graphic", "Text", "Text (Multiline)"};
constexpr int kLastMergeType = kMergeCustomFlag;
constexpr int kLastRendition = kRenditionMultiText;

// Elements of each version: "a" lacks Flags and kind 17, "b" lacks Flags.
constexpr int kVersionAElements = 31;
// Eleven leading elements, three renditions and eighteen sources make 32. Version "a" has one
// source fewer, hence 31, and "c" adds Flags, hence 33.
constexpr int kVersionBElements = 32;
constexpr int kVersionCElements = 33;

// A stored position or size, in inches with the item's decimals; FALSE beyond the farthest an item
// may lie.
BOOL ReadItemMeasurement(LPCTSTR text, CFixedDecimal& value)
{
    // Read into a local first, so that a text that fails leaves the caller's value as it was. A
    // magnitude of exactly 1000 inches still passes, on either side of zero.
    CFixedDecimal read = MergeItemInches(0);
    if (!ReadStoredMeasurement(text, read) || std::fabs(read.ToDouble()) > kMergeItemMostInches) return FALSE;
    value = read;
    return TRUE;
}

// Both bounds are included, and value changes only on success.
BOOL ReadNumberIn(LPCTSTR text, int lowest, int highest, int& value)
{
    int read = 0;
    if (!ParseInt(text, read) || read < lowest || read > highest) return FALSE;
    value = read;
    return TRUE;
}

BOOL ReadWord(LPCTSTR text, DWORD& value)
{
    int read = 0;
    if (!ParseIntTo(text, read)) return FALSE;
    // The number passes through a signed int and keeps its bits, so -1 would become 0xFFFFFFFF.
    value = DWORD(read);
    return TRUE;
}

} // namespace

CFixedDecimal MergeItemInches(double inches)
{
    CFixedDecimal value;
    // The decimals are set before the number goes in, so that the conversion works at the item's
    // precision.
    value.SetDecimals(kMergeItemDecimals);
    value.FromDouble(inches);
    return value;
}

LPCTSTR MergeTypeName(int mergeType)
{
    return mergeType >= 0 && mergeType <= kLastMergeType ? kMergeTypeNames[mergeType] : "?";
}

LPCTSTR RenditionName(int rendition)
{
    return rendition >= 0 && rendition <= kLastRendition ? kRenditionNames[rendition] : "?";
}

BOOL IsValidMergeItemId(LPCTSTR id)
{
    if (!id || !*id) return FALSE;
    for (const char* at = id; *at; ++at) {
        // The character functions are undefined for negative arguments, which a plain char above
        // 127 can be, hence the cast to unsigned char.
        const unsigned char ch = static_cast<unsigned char>(*at);
        // A digit counts only after the first character: "_a1" passes, "1a" does not.
        const bool allowed = std::isalpha(ch) || ch == '_' || (at != id && std::isdigit(ch));
        if (!allowed) return FALSE;
    }
    return TRUE;
}

CMergeDataSource* CMergeSources::Get(int kind)
{
    // The const overload does the lookup, so the table exists once. Casting const away is sound
    // because this overload is called on a non-const object.
    return const_cast<CMergeDataSource*>(static_cast<const CMergeSources*>(this)->Get(kind));
}

const CMergeDataSource* CMergeSources::Get(int kind) const
{
    // The place in this table is the kind number and also the order in which the sources' texts
    // are stored. Moving an entry would make existing texts read into the wrong source; a new kind
    // belongs at the end.
    const CMergeDataSource* const kinds[kMergeKindCount] = {
        &askFlag,    &fieldFlag,    &fieldTextFlag,   &askText,        &fieldText,       &fieldFlagText,
        &customText, &askMultiText, &fieldMultiLines, &fieldMultiText, &customMultiText, &askDate,
        &fieldDate,  &askCurrency,  &fieldCurrency,   &fieldCount,     &askCount,        &customFlag};
    return kind >= 0 && kind < kMergeKindCount ? kinds[kind] : nullptr;
}

bool CMergeSources::operator==(const CMergeSources& other) const
{
    return askFlag == other.askFlag && fieldFlag == other.fieldFlag && fieldTextFlag == other.fieldTextFlag &&
           askText == other.askText && fieldText == other.fieldText && fieldFlagText == other.fieldFlagText &&
           customText == other.customText && askMultiText == other.askMultiText &&
           fieldMultiLines == other.fieldMultiLines && fieldMultiText == other.fieldMultiText &&
           customMultiText == other.customMultiText && askDate == other.askDate &&
           fieldDate == other.fieldDate && askCurrency == other.askCurrency &&
           fieldCurrency == other.fieldCurrency && fieldCount == other.fieldCount &&
           askCount == other.askCount && customFlag == other.customFlag;
}

void CMergeSources::Reset()
{
    askFlag.Reset();
    fieldFlag.Reset();
    fieldTextFlag.Reset();
    askText.Reset();
    fieldText.Reset();
    fieldFlagText.Reset();
    customText.Reset();
    askMultiText.Reset();
    fieldMultiLines.Reset();
    fieldMultiText.Reset();
    customMultiText.Reset();
    askDate.Reset();
    fieldDate.Reset();
    askCurrency.Reset();
    fieldCurrency.Reset();
    fieldCount.Reset();
    askCount.Reset();
    customFlag.Reset();
}

// Run-time fields are left out on purpose: rectangles, value, found style and m_bResolved keep
// what the target had. A new stored setting must be added here and also in operator==, Reset,
// WriteText and ReadText, or it gets lost on the way.
CMergeItem& CMergeItem::operator=(const CMergeItem& other)
{
    if (this == &other) return *this;
    m_strId = other.m_strId;
    m_x = other.m_x;
    m_y = other.m_y;
    m_w = other.m_w;
    m_h = other.m_h;
    m_nAnchor = other.m_nAnchor;
    m_strStyleName = other.m_strStyleName;
    m_nMergeType = other.m_nMergeType;
    m_nFieldRef = other.m_nFieldRef;
    m_nRendition = other.m_nRendition;
    m_nFlags = other.m_nFlags;
    m_flagRendition = other.m_flagRendition;
    m_textRendition = other.m_textRendition;
    m_multiTextRendition = other.m_multiTextRendition;
    m_sources = other.m_sources;
    return *this;
}

bool CMergeItem::operator==(const CMergeItem& other) const
{
    return m_strId == other.m_strId && m_strStyleName == other.m_strStyleName &&
           m_x.Compare(other.m_x) == 0 && m_y.Compare(other.m_y) == 0 && m_w.Compare(other.m_w) == 0 &&
           m_h.Compare(other.m_h) == 0 && m_nAnchor == other.m_nAnchor &&
           m_nMergeType == other.m_nMergeType && m_nFieldRef == other.m_nFieldRef &&
           m_nRendition == other.m_nRendition && m_nFlags == other.m_nFlags &&
           m_flagRendition == other.m_flagRendition && m_textRendition == other.m_textRendition &&
           m_multiTextRendition == other.m_multiTextRendition && m_sources == other.m_sources;
}

// The constructor depends on this for the first values of the plain numbers, which have no
// initialisers. ReadText depends on it too: settings that an older version does not store keep the
// defaults given here.
void CMergeItem::Reset()
{
    m_strId.Empty();
    m_x = MergeItemInches(1.0);
    m_y = MergeItemInches(1.0);
    m_w = MergeItemInches(1.0);
    m_h = MergeItemInches(0.25);
    m_nAnchor = 4;
    m_strStyleName = kMergeItemDefaultStyle;
    m_nMergeType = kMergeAskText;
    m_nFieldRef = 0;
    m_nRendition = kRenditionText;
    m_nFlags = 0;
    m_flagRendition.Reset();
    m_textRendition.Reset();
    m_multiTextRendition.Reset();
    m_sources.Reset();
    m_itemRect.SetRectEmpty();
    m_windowRect.SetRectEmpty();
    m_nFlagValue = kMergeFlagFalse;
    m_strValueText.Empty();
}

CString CMergeItem::WriteText() const
{
    // Elements 0 to 11 are the version and the plain settings, 12 to 14 the renditions, 15 to 32
    // the sources. ReadText goes by position alone, so a change of order or number needs a new
    // version letter.
    CStringArray list;
    list.Add("c");
    list.Add(m_strId);
    for (const CFixedDecimal* value : {&m_x, &m_y, &m_w, &m_h})
        list.Add(WriteStoredMeasurement(*value));
    list.Add(AnchorCode(m_nAnchor));
    list.Add(m_strStyleName);
    list.Add(IntToString(m_nMergeType));
    list.Add(UIntToStringCopy(m_nFieldRef));
    list.Add(IntToString(m_nRendition));
    list.Add(UIntToStringCopy(m_nFlags));
    list.Add(m_flagRendition.WriteText());
    list.Add(m_textRendition.WriteText());
    list.Add(m_multiTextRendition.WriteText());
    for (int kind = 0; kind < kMergeKindCount; ++kind)
        list.Add(m_sources.Get(kind)->WriteText());
    return EncodeStringList(list);
}

BOOL CMergeItem::ReadText(LPCTSTR text)
{
    // Resetting first means a failed read leaves defaults mixed with the elements read so far,
    // never the item's former settings. The caller should drop the item on FALSE.
    Reset();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() == 0) return FALSE;
    const int count = int(list.GetSize());
    const CString version = list[0];
    // Version and element count must agree, which is what keeps every index used below inside the
    // list.
    const bool a = version == "a" && count == kVersionAElements;
    const bool b = version == "b" && count == kVersionBElements;
    const bool c = version == "c" && count == kVersionCElements;
    if (!a && !b && !c) return FALSE;
    m_strId = list[1];
    if (!ReadItemMeasurement(list[2], m_x) || !ReadItemMeasurement(list[3], m_y) ||
        !ReadItemMeasurement(list[4], m_w) || !ReadItemMeasurement(list[5], m_h))
        return FALSE;
    if (!ParseAnchorCode(list[6], m_nAnchor)) return FALSE;
    m_strStyleName = list[7];
    if (!ReadNumberIn(list[8], kMergeAskFlag, kLastMergeType, m_nMergeType) ||
        !ReadWord(list[9], m_nFieldRef) ||
        !ReadNumberIn(list[10], kRenditionFlagGraphic, kLastRendition, m_nRendition))
        return FALSE;
    // From here positions depend on the version. In "c" Flags sits at 11 and the renditions start
    // at 12; in "a" and "b" the renditions start at 11 and Flags stays 0.
    int next = 11;
    if (c && !ReadWord(list[next++], m_nFlags)) return FALSE;
    // The || operators run left to right and stop at the first failure, so each next++ is finished
    // before the following one is used.
    if (!m_flagRendition.ReadText(list[next++]) || !m_textRendition.ReadText(list[next++]) ||
        !m_multiTextRendition.ReadText(list[next++]))
        return FALSE;
    // Version "a" ends with kind 16, so kind 17 keeps its reset state.
    const int kinds = a ? kMergeKindCount - 1 : kMergeKindCount;
    for (int kind = 0; kind < kinds; ++kind)
        if (!m_sources.Get(kind)->ReadText(list[next++])) return FALSE;
    return TRUE;
}

// The reference is either kept whole or cleared whole, so it never has to be packed again. The
// rendition stays as it is, and together with the new type it may select another kind of source.
void CMergeItem::ValidateFieldRef(const CRegister& reg)
{
    int fieldId = 0, linkField = 0;
    UnpackMergeFieldRef(m_nFieldRef, &fieldId, &linkField);
    // An empty reference is left alone, and the merge type with it.
    if (fieldId == 0 && linkField == 0) return;
    if (linkField != 0) {
        // A link field with field id 0 is valid as long as the linked register is found. With link
        // 7 and field 3, a linked register without field 3 clears both ids.
        const CRegister* pLinked = IsFieldOf(&reg, linkField) ? LinkedRegisterOf(reg, linkField) : nullptr;
        if (!pLinked || (fieldId != 0 && !IsFieldOf(pLinked, fieldId))) fieldId = linkField = 0;
    } else if (!IsFieldOf(&reg, fieldId)) {
        fieldId = 0;
    }
    if (fieldId != 0 || linkField != 0) return;
    m_nFieldRef = 0;
    m_nMergeType = kMergeFieldText;
}

CString CMergeItem::GetDescription(const CRegister& reg) const
{
    CString source = MergeTypeName(m_nMergeType);
    // The range test needs the field types to be numbered without gaps, 6 to 11; the ask and
    // custom types outside it get no field label.
    if (m_nMergeType >= kMergeFieldFlag && m_nMergeType <= kMergeFieldCount)
        source += ": " + MergeSourceLabel(reg, m_nFieldRef);
    CString text;
    text.Format("%s, %s, ", m_strId.GetString(), source.GetString());
    if (IsHidden()) text += "(hidden) ";
    CString place;
    // Format takes variable arguments, so it is given plain string pointers. The temporaries
    // behind them live until the whole call has ended.
    place.Format("%s, x=%s, y=%s, w=%s. h=%s", RenditionName(m_nRendition),
                 m_x.FormatMeasurement(MeasurementUnits).GetString(),
                 m_y.FormatMeasurement(MeasurementUnits).GetString(),
                 m_w.FormatMeasurement(MeasurementUnits).GetString(),
                 m_h.FormatMeasurement(MeasurementUnits).GetString());
    return text + place;
}

void CMergeItem::ScaleRendition(double factorX, double factorY)
{
    // Only the rendition in use is scaled; the settings kept for the others stay at their size.
    if (m_nRendition == kRenditionText) m_textRendition.Scale(factorX, factorY);
    if (m_nRendition == kRenditionMultiText) m_multiTextRendition.Scale(factorX, factorY);
}

CMergeDataSource& CMergeItem::GetSelectedSource()
{
    // Get returns null outside 0 to 17 and the result is dereferenced unchecked, so the type and
    // rendition must form a pair that KindIndexOf maps into that range.
    return *m_sources.Get(KindIndexOf(m_nMergeType, m_nRendition));
}

const CMergeDataSource& CMergeItem::GetSelectedSource() const
{
    return *m_sources.Get(KindIndexOf(m_nMergeType, m_nRendition));
}

BOOL CMergeItem::Prepare(SMergeEvaluation& eval)
{
    // The last run's value is cleared before the source works, so it cannot pass for a result of
    // this run.
    m_nFlagValue = kMergeFlagNotGiven;
    m_strValueText.Empty();
    if (const CNamedStringMap* styles = GetRegisterTextStyles(eval.pRegister))
        m_style.Lookup(*styles, m_strStyleName);
    else
        m_style.Lookup(CNamedStringMap(), m_strStyleName);
    // The evaluation is the caller's object, so the source learns which item it serves from these
    // two fields. Collect sets them again, as eval may have served another item since.
    eval.fieldRef = m_nFieldRef;
    eval.strItemId = m_strId;
    return GetSelectedSource().Prepare(eval, m_nFlagValue, m_strValueText);
}

// The value is not cleared here: the source continues from what Prepare left in the two value
// fields.
BOOL CMergeItem::Collect(SMergeEvaluation& eval)
{
    eval.fieldRef = m_nFieldRef;
    eval.strItemId = m_strId;
    return GetSelectedSource().Collect(eval, m_nFlagValue, m_strValueText);
}
