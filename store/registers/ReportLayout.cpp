/*
 * Builds report layouts from defaults or a table of fields, and turns them into stored text and
 * back. Columns stay as encoded texts throughout: InitFromFields has CReportColumn write them, and
 * ToText nests the two column lists inside the layout's own list. FromText reads two versions of
 * that list, resetting to the defaults before it starts. Edit works through a dialog pointer
 * shared by the layouts, which SetReportLayoutEditor must set first.
 */
#include "store/registers/ReportLayout.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "store/registers/ReportColumn.h"
#include "text/NamedStringMap.h"
#include "text/NumberText.h"

#include <memory>

IMPLEMENT_DYNCREATE(CReportLayout, CConfigItem)

namespace {

ReportLayoutEditor g_reportLayoutEditor = nullptr;

// Version "a" holds the tag, paper, output columns, headings, grid lines, two gaps, balance flag
// and balance width. Version "b" adds the group list and the new-page flag, which makes 11.
constexpr INT_PTR kReportVersionACount = 9;
constexpr INT_PTR kReportVersionBCount = 11;

// Order counts: the same columns in another sequence make a different layout.
bool ListsEqual(const CStringArray& a, const CStringArray& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (INT_PTR n = 0; n < a.GetSize(); ++n)
        if (a[n] != b[n]) return false;
    return true;
}

CString FlagText(BOOL value)
{
    return TriStateCode(value ? 1 : 0);
}

BOOL ReadFlag(const CString& text, BOOL& value)
{
    // The flag is parsed into a local, so a text that fails leaves the caller's value, here the
    // default, as it was.
    int flag = 0;
    if (!ParseTriState(text, flag)) return FALSE;
    value = flag == 1;
    return TRUE;
}

} // namespace

CFixedDecimal LayoutInches(double inches)
{
    CFixedDecimal value;
    value.SetDecimals(CReportColumn::kWidthDecimals);
    value.FromDouble(inches);
    return value;
}

void SetReportLayoutEditor(ReportLayoutEditor editor)
{
    g_reportLayoutEditor = editor;
}

// The constructor relies on this to set the BOOL members, which have no initialisers in the class;
// a flag added there but not here would start with an indeterminate value.
void CReportLayout::SetDefaults()
{
    m_outputFields.RemoveAll();
    m_groupFields.RemoveAll();
    m_strPrinterPaper = "Default-Portrait";
    m_bHeadings = TRUE;
    m_bNewPagePerGroup = FALSE;
    m_bGridLines = TRUE;
    m_columnGap = LayoutInches(0.1);
    m_rowGap = LayoutInches(0.1);
    m_bBalanceColumn = TRUE;
    m_balanceWidth = LayoutInches(1.0);
    m_nPictureKind = kItemId;
}

CConfigObject* CReportLayout::Clone() const
{
    auto copy = std::make_unique<CReportLayout>();
    copy->CopyValues(*this);
    // The caller takes ownership of the returned layout.
    return copy.release();
}

BOOL CReportLayout::IsEqual(const CConfigObject* other) const
{
    const auto* layout = dynamic_cast<const CReportLayout*>(other);
    return layout && layout->m_nPictureKind == m_nPictureKind &&
           ListsEqual(layout->m_outputFields, m_outputFields) &&
           ListsEqual(layout->m_groupFields, m_groupFields) &&
           layout->m_strPrinterPaper == m_strPrinterPaper && !layout->m_bHeadings == !m_bHeadings &&
           !layout->m_bNewPagePerGroup == !m_bNewPagePerGroup && !layout->m_bGridLines == !m_bGridLines &&
           !layout->m_bBalanceColumn == !m_bBalanceColumn && layout->m_columnGap.Compare(m_columnGap) == 0 &&
           layout->m_rowGap.Compare(m_rowGap) == 0 && layout->m_balanceWidth.Compare(m_balanceWidth) == 0;
}

void CReportLayout::CopyValues(const CReportLayout& other)
{
    m_outputFields.Copy(other.m_outputFields);
    m_groupFields.Copy(other.m_groupFields);
    m_strPrinterPaper = other.m_strPrinterPaper;
    m_bHeadings = other.m_bHeadings;
    m_bNewPagePerGroup = other.m_bNewPagePerGroup;
    m_bGridLines = other.m_bGridLines;
    m_columnGap = other.m_columnGap;
    m_rowGap = other.m_rowGap;
    m_bBalanceColumn = other.m_bBalanceColumn;
    m_balanceWidth = other.m_balanceWidth;
}

CString CReportLayout::ToText() const
{
    // FromText parses with the same MeasurementUnits, so the two must change together.
    const int units = MeasurementUnits;
    CStringArray list;
    list.Add("b");
    list.Add(m_strPrinterPaper);
    list.Add(EncodeStringList(m_outputFields));
    list.Add(EncodeStringList(m_groupFields));
    list.Add(FlagText(m_bHeadings));
    list.Add(FlagText(m_bNewPagePerGroup));
    list.Add(FlagText(m_bGridLines));
    list.Add(m_columnGap.FormatMeasurement(units));
    list.Add(m_rowGap.FormatMeasurement(units));
    list.Add(FlagText(m_bBalanceColumn));
    list.Add(m_balanceWidth.FormatMeasurement(units));
    return EncodeStringList(list);
}

BOOL CReportLayout::FromText(LPCTSTR text)
{
    SetDefaults();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() == 0) return FALSE;
    // Tag and count must both match: "a" with 11 texts is refused.
    const bool versionA = list[0] == "a" && list.GetSize() == kReportVersionACount;
    const bool versionB = list[0] == "b" && list.GetSize() == kReportVersionBCount;
    if (!versionA && !versionB) return FALSE;
    m_strPrinterPaper = list[1];
    // Only the list is split here; the column texts inside it are not checked, so a bad one goes
    // unnoticed until it is read as a CReportColumn.
    if (!DecodeStringList(list[2], m_outputFields)) return FALSE;
    // The versions part at index 3. In "a" the headings are at 3, leaving next at 4, so the last
    // five texts are 4 to 8. In "b" the groups, headings and new-page flag take 3 to 5, leaving
    // next at 6 and the last five at 6 to 10.
    INT_PTR next = 3;
    if (versionA) {
        // The older version wrote "n" for no headings and anything else for headings.
        m_bHeadings = list[next++] != "n";
    } else {
        if (!DecodeStringList(list[next++], m_groupFields)) return FALSE;
        if (!ReadFlag(list[next++], m_bHeadings)) return FALSE;
        if (!ReadFlag(list[next++], m_bNewPagePerGroup)) return FALSE;
    }
    const int units = MeasurementUnits;
    return ReadFlag(list[next], m_bGridLines) && m_columnGap.ParseMeasurement(list[next + 1], units) &&
           m_rowGap.ParseMeasurement(list[next + 2], units) && ReadFlag(list[next + 3], m_bBalanceColumn) &&
           m_balanceWidth.ParseMeasurement(list[next + 4], units);
}

BOOL CReportLayout::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM context1, LPARAM)
{
    if (!g_reportLayoutEditor) return FALSE;
    // The editor works on a copy, so that Cancel leaves this layout as it was.
    CReportLayout copy;
    // CopyValues leaves out the item id, so it is carried over separately, both into the copy and
    // back.
    copy.m_nPictureKind = m_nPictureKind;
    copy.CopyValues(*this);
    if (!g_reportLayoutEditor(copy, parent, caption, context1)) return FALSE;
    m_nPictureKind = copy.m_nPictureKind;
    CopyValues(copy);
    return TRUE;
}

void CReportLayout::InitFromFields(const CFieldEntry* entries, int count, LPCTSTR groupKey)
{
    SetDefaults();
    const CString group(groupKey ? groupKey : "");
    // The group column is stored as a full column text, with a width of 1 inch, like the output
    // columns.
    if (!group.IsEmpty()) m_groupFields.Add(CReportColumn(group, 1.0).ToText());
    for (int n = 0; n < count; ++n) {
        const CString key(entries[n].key ? entries[n].key : "");
        // With the group key "Type", entries "Type", "RegNo" leave only "RegNo" as output. Without
        // a group key nothing is skipped.
        if (!group.IsEmpty() && key == group) continue;
        m_outputFields.Add(CReportColumn(key, entries[n].width).ToText());
    }
}

BOOL CReportLayout::LoadNamed(const CNamedStringMap& items, LPCTSTR name)
{
    CString text;
    // A null or absent name stops before FromText, so the layout keeps its values; a text that is
    // found but can't be read has already reset it to the defaults.
    return name && items.Lookup(name, text) && FromText(text);
}

CString MakeReportLayoutText(const CReportLayout::CFieldEntry* entries, int count, LPCTSTR groupKey,
                             LPCTSTR printerPaper)
{
    CReportLayout layout;
    layout.InitFromFields(entries, count, groupKey);
    // Set after InitFromFields, which would otherwise put back "Default-Portrait". Null keeps that
    // default, while an empty string replaces it.
    if (printerPaper) layout.m_strPrinterPaper = printerPaper;
    return layout.ToText();
}
