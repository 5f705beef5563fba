/*
 * Keeps the geometry of a label sheet, turns it into a stored text and back, and works out where
 * the labels fall on a page. ToText and FromText share one fixed order of entries and must change
 * together. Lookup feeds a stored text to FromText, and ComputeLayout then derives the right and
 * bottom margins from the loaded values. Editing goes through a function installed with
 * SetLabelSheetTypeEditor, so this code needs no dialog of its own.
 */
#include "store/namedlists/LabelSheetType.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "text/NamedStringMap.h"
#include "text/NumberText.h"
#include "values/PrintLength.h"

#include <memory>
#include <utility>

// Run-time creation uses the default constructor, which therefore must leave a complete, empty
// sheet.
IMPLEMENT_DYNCREATE(CLabelSheetType, CConfigItem)

namespace {

constexpr LPCTSTR kSheetVersion = "a";
// Version, description, six lengths, columns and rows: 1 + 1 + 6 + 2.
constexpr INT_PTR kSheetEntries = 10;

LabelSheetTypeEditor g_sheetEditor = nullptr;

// Sets `count` only when the text is a whole number from 1 to 100; otherwise it keeps its value.
BOOL ReadLabelCount(const CString& text, int& count)
{
    int value = 0;
    if (!ParseInt(text, value) || value < CLabelSheetType::kMinLabels || value > CLabelSheetType::kMaxLabels)
        return FALSE;
    count = value;
    return TRUE;
}

} // namespace

// Handing back the previous editor lets a caller restore it later.
LabelSheetTypeEditor SetLabelSheetTypeEditor(LabelSheetTypeEditor editor)
{
    return std::exchange(g_sheetEditor, editor);
}

CLabelLayout::CLabelLayout()
{
    for (CFixedDecimal* length : {&m_leftMargin, &m_topMargin, &m_rightMargin, &m_bottomMargin,
                                  &m_horizontalPitch, &m_verticalPitch, &m_labelWidth, &m_labelHeight})
        *length = PrintLength(0);
}

CLabelSheetType::CLabelSheetType()
{
    Reset();
}

void CLabelSheetType::Reset()
{
    m_nPictureKind = kSheetPicture;
    m_strDescription.Empty();
    m_topMargin = m_leftMargin = m_verticalPitch = m_horizontalPitch = m_labelHeight = m_labelWidth =
        PrintLength(0);
    m_nColumns = 0;
    m_nRows = 0;
}

void CLabelSheetType::CopyFrom(const CLabelSheetType& other)
{
    m_strDescription = other.m_strDescription;
    m_topMargin = other.m_topMargin;
    m_leftMargin = other.m_leftMargin;
    m_verticalPitch = other.m_verticalPitch;
    m_horizontalPitch = other.m_horizontalPitch;
    m_labelHeight = other.m_labelHeight;
    m_labelWidth = other.m_labelWidth;
    m_nColumns = other.m_nColumns;
    m_nRows = other.m_nRows;
}

CConfigObject* CLabelSheetType::Clone() const
{
    // The copy's picture comes from its constructor, as CopyFrom leaves it out.
    auto copy = std::make_unique<CLabelSheetType>();
    copy->CopyFrom(*this);
    return copy.release();
}

BOOL CLabelSheetType::IsEqual(const CConfigObject* other) const
{
    // Null or an object of another class gives a null pointer here and so FALSE.
    const auto* sheet = dynamic_cast<const CLabelSheetType*>(other);
    return sheet && sheet->m_nPictureKind == m_nPictureKind && sheet->m_nColumns == m_nColumns &&
           sheet->m_nRows == m_nRows && sheet->m_strDescription == m_strDescription &&
           sheet->m_topMargin.Compare(m_topMargin) == 0 && sheet->m_leftMargin.Compare(m_leftMargin) == 0 &&
           sheet->m_verticalPitch.Compare(m_verticalPitch) == 0 &&
           sheet->m_horizontalPitch.Compare(m_horizontalPitch) == 0 &&
           sheet->m_labelHeight.Compare(m_labelHeight) == 0 && sheet->m_labelWidth.Compare(m_labelWidth) == 0;
}

CString CLabelSheetType::ToText() const
{
    const int units = MeasurementUnits;
    CStringArray list;
    list.Add(kSheetVersion);
    list.Add(m_strDescription);
    // FromText reads the lengths back by position, in this same order.
    for (const CFixedDecimal* length :
         {&m_topMargin, &m_leftMargin, &m_verticalPitch, &m_horizontalPitch, &m_labelHeight, &m_labelWidth})
        list.Add(length->FormatMeasurement(units));
    list.Add(IntToString(m_nColumns));
    list.Add(IntToString(m_nRows));
    return EncodeStringList(list);
}

BOOL CLabelSheetType::FromText(LPCTSTR text)
{
    // Clears old values first, so a failed load does not leave them mixed with new ones.
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.IsEmpty()) return FALSE;
    // The number of entries is settled here, before any is read by index below.
    if (list[0] != kSheetVersion || list.GetSize() != kSheetEntries) return FALSE;
    m_strDescription = list[1];
    // Every stored length names its unit; one without reads in the user's unit.
    int entry = 2;
    // `entry` runs from 2 to 7, leaving 8 and 9 for the columns and rows.
    for (CFixedDecimal* length :
         {&m_topMargin, &m_leftMargin, &m_verticalPitch, &m_horizontalPitch, &m_labelHeight, &m_labelWidth})
        if (!length->ParseMeasurement(list[entry++], MeasurementUnits)) return FALSE;
    return ReadLabelCount(list[8], m_nColumns) && ReadLabelCount(list[9], m_nRows);
}

CString CLabelSheetType::GetDescription() const
{
    CString description;
    description.Format("%s, %d column(s), %d row(s), %s x %s", LPCTSTR(m_strDescription), m_nColumns, m_nRows,
                       LPCTSTR(m_labelWidth.FormatShownMeasurement(MeasurementUnits)),
                       LPCTSTR(m_labelHeight.FormatShownMeasurement(MeasurementUnits)));
    return description;
}

BOOL CLabelSheetType::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM, LPARAM)
{
    if (!g_sheetEditor) return FALSE;
    // The editor changes only this copy, so a cancel leaves the item untouched.
    CLabelSheetType working;
    working.CopyFrom(*this);
    if (!g_sheetEditor(working, parent, caption)) return FALSE;
    CopyFrom(working);
    return TRUE;
}

BOOL CLabelSheetType::Lookup(const CNamedStringMap& types, LPCTSTR name)
{
    CString text;
    // A missing name leaves the item as it was; a text that does not read has already reset it.
    return types.Lookup(name, text) && FromText(text);
}

CLabelLayout CLabelSheetType::ComputeLayout(const CFixedDecimal& paperWidth, const CFixedDecimal& paperHeight,
                                            BOOL landscape) const
{
    CLabelLayout layout;
    layout.m_topMargin = m_topMargin;
    layout.m_leftMargin = m_leftMargin;
    layout.m_verticalPitch = m_verticalPitch;
    layout.m_horizontalPitch = m_horizontalPitch;
    layout.m_labelHeight = m_labelHeight;
    layout.m_labelWidth = m_labelWidth;
    layout.m_nColumns = m_nColumns;
    layout.m_nRows = m_nRows;
    // The swap must come before the margins are worked out, since these set the turned sheet
    // against the width and height of the page as given.
    if (landscape) {
        std::swap(layout.m_topMargin, layout.m_leftMargin);
        std::swap(layout.m_verticalPitch, layout.m_horizontalPitch);
        std::swap(layout.m_labelHeight, layout.m_labelWidth);
        std::swap(layout.m_nRows, layout.m_nColumns);
    }
    // What remains right of the last column. On paper 8 wide, with a left margin of 0.5, three
    // columns at a pitch of 2.5 and labels 2.25 wide, it is 8 - 0.5 - 2 * 2.5 - 2.25 = 0.25. The
    // bottom margin follows in the same way from the rows.
    layout.m_rightMargin = PrintLength(paperWidth.ToDouble() - layout.m_leftMargin.ToDouble() -
                                       (layout.m_nColumns - 1) * layout.m_horizontalPitch.ToDouble() -
                                       layout.m_labelWidth.ToDouble());
    layout.m_bottomMargin = PrintLength(paperHeight.ToDouble() - layout.m_topMargin.ToDouble() -
                                        (layout.m_nRows - 1) * layout.m_verticalPitch.ToDouble() -
                                        layout.m_labelHeight.ToDouble());
    return layout;
}
