#include "forms/designer/gui/AreaChoices.h"

#include "persist/TextHelpers.h"
#include "platform/gui/DataExchange.h"
#include "resources/text_areas.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "text/ShellValues.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/controls/gui/MyComboBox.h"

#include <algorithm>

namespace {

// The pictures of the justifications and of the areas in the program's image strip.
constexpr int kFirstJustificationImage = 65;
constexpr int kFirstAreaImage = 68;

// Fills the list once with the comma-separated choices and their pictures; the value is the row.
// Loading shows a value out of range as the nearest choice.
void ExchangeImageChoices(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& value, LPCTSTR choices,
                          int count, int firstImage)
{
    combo.m_bOwnStore = TRUE;
    DDX_ComboCtrl(pDX, nIDC, combo);
    if (combo.GetCount() == 0)
        for (int row = 0; row < count; ++row)
            combo.AddString(GetCommaListItem(choices, row), firstImage + row);
    if (!pDX->m_bSaveAndValidate) {
        combo.SetCurSel(std::clamp(value, 0, count - 1));
        return;
    }
    const int row = combo.GetCurSel();
    if (row >= 0) value = row;
}

} // namespace

void ExchangeAreaJustification(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& justification)
{
    CString choices;
    choices.LoadString(AmericanEnglish ? IDS_AREA_JUSTIFICATIONS_US : IDS_AREA_JUSTIFICATIONS_UK);
    ExchangeImageChoices(pDX, nIDC, combo, justification, choices, 3, kFirstJustificationImage);
}

void ExchangeAreaPosition(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& position)
{
    const LPCTSTR areas = AmericanEnglish
                              ? "Center,North,South,East,West,North-East,North-West,South-East,South-West"
                              : "Centre,North,South,East,West,North-East,North-West,South-East,South-West";
    ExchangeImageChoices(pDX, nIDC, combo, position, areas, 9, kFirstAreaImage);
}

void ExchangeAreaStyle(CDataExchange* pDX, int nIDC, int nButtonId, CNamedItemChooser& chooser,
                       CRegistersDocument* database, CString& name)
{
    auto* collection =
        database
            ? dynamic_cast<CNamedListCollection*>(database->GetOwnItemType(CDocumentCollection::kTextStyles))
            : nullptr;
    if (!collection) {
        for (const int id : {nIDC, nButtonId})
            if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(id)) control->EnableWindow(FALSE);
        return;
    }
    // A style the database no longer has still shows as the area's and is kept, so that an area
    // nobody touched never holds the page open.
    ExchangeListChooser(chooser, collection->GetList(), pDX, UINT(nIDC), UINT(nButtonId), name,
                        DocumentContext(database),
                        CNamedItemChooser::kEmptyAccepted | CNamedItemChooser::kUnchecked);
    if (!pDX->m_bSaveAndValidate && !name.IsEmpty() && chooser.m_combo.GetSafeHwnd() &&
        chooser.m_combo.FindStringExact(-1, name) < 0)
        chooser.m_combo.SetCurSel(chooser.m_combo.AddString(name));
}
