/*
 * Supplies the label sheet list with a table of stock sheets and describes the list to the user.
 * AddDefaults walks the table, keeps each stored sheet that still reads and writes the others anew
 * through FillStockSheet and CLabelSheetType::ToText. GetInternalNames reports the names of the
 * same table, so a row added there reaches both methods.
 */
#include "store/namedlists/LabelSheetTypeKind.h"

#include "store/namedlists/LabelSheetType.h"

// Gives run-time type information only; unlike the sheets themselves, the kind cannot be created
// by class.
IMPLEMENT_DYNAMIC(CLabelSheetTypeKind, CRegistersItemType)

namespace {

// A stock sheet as the sheet's maker gives it, in centimetres for portrait paper.
struct CStockSheet
{
    // The key under which the sheet is stored. Changing one makes AddDefaults add a new sheet and
    // leave the one under the old name alone.
    LPCTSTR name;
    LPCTSTR description;
    // Texts for ParseMeasurement, each with its unit. A pitch runs from the start of one label to
    // the start of the next, so it includes the gap: "Avery L7160" has a horizontal pitch of 6.6cm
    // and a width of 6.35cm, which leaves 0.25cm between columns, while its vertical pitch equals
    // the height of 3.81cm, so its rows touch.
    LPCTSTR top, left, verticalPitch, horizontalPitch, height, width;
    // Across first, then down: 3, 7 is a sheet of 21 labels.
    int columns, rows;
};

// Shared by the rows below; this text becomes the sheet's description, not its name.
constexpr char kAddress[] = "A4 Address Labels";
constexpr char kParcel[] = "A4 Parcel Labels";
constexpr char kShipping[] = "A4 Shipping Labels";

// In the order in which missing sheets are put back; the printer/paper configurations' standard label
// configuration names "Avery L7160".
constexpr CStockSheet kStockSheets[] = {
    {"Avery L7159", kAddress, "1.37cm", "0.63cm", "3.39cm", "6.67cm", "3.39cm", "6.4cm", 3, 8},
    {"Avery L7160", kAddress, "1.59cm", "0.72cm", "3.81cm", "6.6cm", "3.81cm", "6.35cm", 3, 7},
    {"Avery L7161", kAddress, "0.95cm", "0.72cm", "4.66cm", "6.6cm", "4.66cm", "6.35cm", 3, 6},
    {"Avery L7162", kAddress, "1.37cm", "0.47cm", "3.39cm", "10.16cm", "3.39cm", "9.9cm", 2, 8},
    {"Avery L7163", kAddress, "1.59cm", "0.47cm", "3.81cm", "10.16cm", "3.81cm", "9.9cm", 2, 7},
    {"Avery L7164", kAddress, "0.53cm", "0.72cm", "7.2cm", "6.6cm", "7.2cm", "6.35cm", 3, 4},
    {"Avery L7165", kParcel, "1.38cm", "0.47cm", "6.77cm", "10.16cm", "6.77cm", "9.9cm", 2, 4},
    {"Avery L7166", kParcel, "0.95cm", "0.47cm", "9.31cm", "10.16cm", "9.31cm", "9.9cm", 2, 3},
    {"Avery L7167", kShipping, "0.47cm", "0.52cm", "28.9cm", "19.96cm", "28.9cm", "19.96cm", 1, 1},
    {"Avery L7168", kShipping, "0.57cm", "0.47cm", "14.35cm", "19.96cm", "14.35cm", "19.96cm", 1, 2},
    {"Avery L7173", kShipping, "0.67cm", "0.47cm", "5.7cm", "10.16cm", "5.7cm", "9.9cm", 2, 5},
    {"Avery L7263", kAddress, "1.59cm", "0.47cm", "3.81cm", "10.16cm", "3.81cm", "9.9cm", 2, 7},
    {"Avery L7551", kAddress, "1.16cm", "0.47cm", "2.12cm", "4.06cm", "2.12cm", "3.81cm", 5, 13},
    {"Avery L7560", kAddress, "1.59cm", "0.72cm", "3.81cm", "6.6cm", "3.81cm", "6.35cm", 3, 7},
    {"Avery L7562", kAddress, "1.37cm", "0.47cm", "3.39cm", "10.16cm", "3.39cm", "9.9cm", 2, 8},
    {"Avery L7563", kAddress, "1.59cm", "0.47cm", "3.81cm", "10.16cm", "3.81cm", "9.9cm", 2, 7},
    {"Avery L7565", kParcel, "1.38cm", "0.47cm", "6.77cm", "10.16cm", "6.77cm", "9.9cm", 2, 4},
    {"Avery L7651", kAddress, "1.16cm", "0.47cm", "2.12cm", "4.06cm", "2.12cm", "3.81cm", 5, 13},
    {"Avery L7680", kAddress, "1.16cm", "0.47cm", "2.12cm", "4.06cm", "2.12cm", "3.81cm", 5, 13},
    {"Avery L7690", kAddress, "1.16cm", "0.47cm", "2.12cm", "4.06cm", "2.12cm", "3.81cm", 5, 13},
    {"Avery J8159", kAddress, "1.37cm", "0.63cm", "3.39cm", "6.67cm", "3.39cm", "6.4cm", 3, 8},
    {"Avery J8160", kAddress, "1.59cm", "0.72cm", "3.81cm", "6.6cm", "3.81cm", "6.35cm", 3, 7},
    {"Avery J8161", kAddress, "0.95cm", "0.72cm", "4.66cm", "6.6cm", "4.66cm", "6.35cm", 3, 6},
    {"Avery J8162", kAddress, "1.37cm", "0.47cm", "3.39cm", "10.16cm", "3.39cm", "9.9cm", 2, 8},
    {"Avery J8163", kAddress, "1.59cm", "0.47cm", "3.81cm", "10.16cm", "3.81cm", "9.9cm", 2, 7},
    {"Avery J8164", kAddress, "0.53cm", "0.72cm", "7.2cm", "6.6cm", "7.2cm", "6.35cm", 3, 4},
    {"Avery J8165", kParcel, "1.38cm", "0.47cm", "6.77cm", "10.16cm", "6.77cm", "9.9cm", 2, 4},
    {"Avery J8166", kParcel, "0.95cm", "0.47cm", "9.31cm", "10.16cm", "9.31cm", "9.9cm", 2, 3},
    {"Avery J8167", kShipping, "0.47cm", "0.52cm", "28.9cm", "19.96cm", "28.9cm", "19.96cm", 1, 1},
    {"Avery J8168", kShipping, "0.57cm", "0.47cm", "14.35cm", "19.96cm", "14.35cm", "19.96cm", 1, 2},
    {"Avery J8360", kAddress, "1.59cm", "0.72cm", "3.81cm", "6.6cm", "3.81cm", "6.35cm", 3, 7},
    {"Avery J8362", kAddress, "1.37cm", "0.47cm", "3.39cm", "10.16cm", "3.39cm", "9.9cm", 2, 8},
    {"Avery J8363", kAddress, "1.59cm", "0.47cm", "3.81cm", "10.16cm", "3.81cm", "9.9cm", 2, 7},
    {"Avery J8365", kParcel, "1.38cm", "0.47cm", "6.77cm", "10.16cm", "6.77cm", "9.9cm", 2, 4},
    {"Avery J8367", kShipping, "0.47cm", "0.52cm", "28.9cm", "19.96cm", "28.9cm", "19.96cm", 1, 1},
    {"Avery J8368", kShipping, "0.57cm", "0.47cm", "14.35cm", "19.96cm", "14.35cm", "19.96cm", 1, 2},
    {"Avery J8560", kAddress, "1.59cm", "0.72cm", "3.81cm", "6.6cm", "3.81cm", "6.35cm", 3, 7},
    {"Avery J8562", kAddress, "1.37cm", "0.47cm", "3.39cm", "10.16cm", "3.39cm", "9.9cm", 2, 8},
    {"Avery J8563", kAddress, "1.59cm", "0.47cm", "3.81cm", "10.16cm", "3.81cm", "9.9cm", 2, 7},
    {"Avery J8565", kParcel, "1.38cm", "0.47cm", "6.77cm", "10.16cm", "6.77cm", "9.9cm", 2, 4},
    {"Avery J8651", kAddress, "1.16cm", "0.47cm", "2.12cm", "4.06cm", "2.12cm", "3.81cm", 5, 13},
};

// Turns a table row into a sheet. The answers of ParseMeasurement are not looked at, so a new row
// must hold lengths it can read.
void FillStockSheet(const CStockSheet& stock, CLabelSheetType& sheet)
{
    // Needed because the caller reuses one sheet, which may hold parts of a stored text that
    // failed to load.
    sheet.Reset();
    sheet.m_strDescription = stock.description;
    // Each length names its unit, so the user's unit does not matter here.
    sheet.m_topMargin.ParseMeasurement(stock.top, 0);
    sheet.m_leftMargin.ParseMeasurement(stock.left, 0);
    sheet.m_verticalPitch.ParseMeasurement(stock.verticalPitch, 0);
    sheet.m_horizontalPitch.ParseMeasurement(stock.horizontalPitch, 0);
    sheet.m_labelHeight.ParseMeasurement(stock.height, 0);
    sheet.m_labelWidth.ParseMeasurement(stock.width, 0);
    // Taken over without the range test of FromText, so a row must keep to 1 to 100, or the stored
    // sheet would not read back.
    sheet.m_nColumns = stock.columns;
    sheet.m_nRows = stock.rows;
}

} // namespace

// The singular and plural repeat the words of the kLabelSheetTypesList row in kDocumentNamedLists;
// change both together.
CLabelSheetTypeKind::CLabelSheetTypeKind()
{
    m_strSingular = "Label Sheet Type";
    m_strPlural = "Label Sheet Types";
    // The empty line in the middle splits the help into two paragraphs, and the word between
    // tildes is a term placeholder.
    m_strHelp = "A 'label sheet type' describes the layout of a sheet of labels - number of labels, width & "
                "height, etc. Pellidor knows the layout of many standard label sheets, including many Avery "
                "formats.\r\n\r\nThis list of standard layouts may be ~customised~ by selecting Label Sheet "
                "Types... from the Configure menu.";
}

// May run again on a filled list: a sheet that reads is left alone, so a second run right after
// the first writes nothing. A stock sheet that was deleted comes back, and sheets under other
// names are not touched.
void CLabelSheetTypeKind::AddDefaults(LPARAM)
{
    // One sheet serves the whole loop, both for testing stored texts and for building new ones.
    CLabelSheetType sheet;
    for (const CStockSheet& stock : kStockSheets) {
        CString text;
        // A stock sheet the user changed keeps the user's values; a damaged one gets the stock ones back.
        if (m_items.Lookup(stock.name, text) && sheet.FromText(text)) continue;
        FillStockSheet(stock, sheet);
        // ToText writes the lengths in the user's current unit, so the stored text may name
        // another unit than the centimetres of the table.
        SetItem(stock.name, sheet.ToText(), CLabelSheetType::kSheetPicture);
    }
}

// Replaces whatever the array held with the stock names in table order. The stored items are not
// consulted, so a name appears even when its sheet is changed or gone.
void CLabelSheetTypeKind::GetInternalNames(CStringArray& names) const
{
    names.RemoveAll();
    for (const CStockSheet& stock : kStockSheets)
        names.Add(stock.name);
}

CRuntimeClass* CLabelSheetTypeKind::GetItemClass() const
{
    // CLabelSheetType is declared for dynamic creation, so new items can be made from this class
    // object.
    return RUNTIME_CLASS(CLabelSheetType);
}
