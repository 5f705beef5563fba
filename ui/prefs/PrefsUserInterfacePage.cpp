/*
 * Exchanges the User Interface page: the colours driven by one table, then check boxes, units and
 * the list font size. The rows of kColourRows, the buttons in m_colours and the field pointers in
 * DoDataExchange share one index. The alternate background colour is also tied to a check box,
 * which enables or disables it after loading and on each click.
 */
#include "ui/prefs/PrefsUserInterfacePage.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "resources/preferences.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/prefs/Preferences.h"
#include "ui/prefs/PrefsExchange.h"

BEGIN_MESSAGE_MAP(CPrefsUserInterfacePage, CSettingsPage)
ON_BN_CLICKED(IDC_PREF_ALTERNATING_BACKGROUND, &CPrefsUserInterfacePage::OnAlternatingBackground)
END_MESSAGE_MAP()

namespace {

// Index of the alternate background in kColourRows, counted from 0; it has to follow if the rows
// are reordered.
constexpr int kAlternateBackground = 5;

// One colour of the page: the edit that shows it and the hint for that edit.
struct CColourRow
{
    int m_nEditId;
    const char* m_pszHint;
};

// In the exchange order, which is the order of the fields.
const CColourRow kColourRows[7] = {
    {IDC_PREF_PRINT_TEXT_COLOUR, "This is the default ~colour~ that is to be used for text and lines etc. in "
                                 "printed documents such as pedigrees. Normally this would be black."},
    {IDC_PREF_TAGGED_COLOUR, "This is the ~colour~ with which tagged records are displayed in the record "
                             "list. By default this is orange."},
    {IDC_PREF_NOT_DONE_COLOUR,
     "This is the ~colour~ of the text of appointments and tasks in the record list "
     "that are not done yet. By default this is blue."},
    {IDC_PREF_TEXT_COLOUR,
     "This is the normal text ~colour~ of the record list. Normally this would be black."},
    {IDC_PREF_BACKGROUND, "This is the normal background ~colour~ for the record list."},
    {IDC_PREF_ALTERNATE_BACKGROUND, "This is the alternate background ~colour~ for the record list."},
    {IDC_PREF_SELECTED_BACKGROUND,
     "This is the background ~colour~ for selected records in the record list."},
};

} // namespace

CPrefsUserInterfacePage::CPrefsUserInterfacePage() : CSettingsPage(IDD_PREFS_USER_INTERFACE)
{
    m_exchanger.m_pfnCallback = ExchangePreferences;
}

BOOL CPrefsUserInterfacePage::OnInitDialog()
{
    // Keeps OnAlternatingBackground from acting while the controls are still being filled; it has
    // to be cleared before the call below.
    m_bLoading = TRUE;
    const BOOL result = CSettingsPage::OnInitDialog();
    m_bLoading = FALSE;
    // The alternate colour's state follows the box from the start, not only after the first click.
    OnAlternatingBackground();
    return result;
}

void CPrefsUserInterfacePage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    // Must keep the order of kColourRows: at index 1, for example, the tagged colour's edit meets
    // m_clrTaggedEntColour. A mismatch would store a colour in the wrong preference without any
    // error.
    COLORREF* const colours[7] = {&m_clrDefaultPrintTextColour,
                                  &m_clrTaggedEntColour,
                                  &m_clrNotDoneApptEntColour,
                                  &m_clrEntColour,
                                  &m_clrEntBg,
                                  &m_clrEntBgAlternate,
                                  &m_clrEntBgSelected};
    // A button without a window is being exchanged for the first time, so each hint is added once.
    for (int i = 0; i < 7; ++i) {
        const CColourRow& row = kColourRows[i];
        // The colour's own hint goes in first, so that the button's advice is appended after it.
        if (!m_colours[i].m_hWnd && pDX->m_pHintCtrl)
            pDX->m_pHintCtrl->AddHintForItem(this, row.m_nEditId, row.m_pszHint);
        // The tagged colour has no standard colour to offer.
        DDX_ColourButton(pDX, row.m_nEditId, m_colours[i], nullptr,
                         row.m_nEditId == IDC_PREF_TAGGED_COLOUR ? nullptr : "Default");
        DDX_Colour(pDX, row.m_nEditId, *colours[i]);
    }
    DDX_Check(pDX, IDC_PREF_AUTO_COMPLETION, m_nEnableAutoCompletion);
    DDX_Check(pDX, IDC_PREF_24_HOUR_CLOCK, m_nUse24HourClock);
    DDX_Check(pDX, IDC_PREF_TOOLTIPS, m_nToolTipsEnabled);
    DDX_Check(pDX, IDC_PREF_AMERICAN_ENGLISH, m_nAmericanEnglish);
    // Stored values start at 0: Inches is 0, Points 3.
    DdxChoiceCombo(pDX, IDC_PREF_MEASUREMENT_UNITS, m_units, "Inches,Millimeters,Centimeters,Points",
                   m_nMeasurementUnits, 0);
    DdxSpinInt(pDX, IDC_PREF_LIST_FONT_SIZE, m_nListFontPtSize, 7, 50);
    // Compared with the current preference: if that is 10, saving 12 shows the notice and saving
    // 10 does not.
    if (pDX->m_bSaveAndValidate && m_nListFontPtSize != ListFontPtSize)
        ShowPreferenceNotice(
            "You will need to restart ~AppName~ in order for the new list font size to take effect.");
    DDX_Check(pDX, IDC_PREF_ALTERNATING_BACKGROUND, m_nAlternatingIndexBackgroundColours);
    DDX_Check(pDX, IDC_PREF_OVERLAPPING_ANCESTORS, m_nUseOverlappingAncestorEntry);
}

void CPrefsUserInterfacePage::OnAlternatingBackground()
{
    if (m_bLoading) return;
    CColourEditButton& button = m_colours[kAlternateBackground];
    // Before the button is attached there is nothing to switch. The box is read directly, because
    // its field is only as recent as the last exchange.
    if (button.GetSafeHwnd()) button.EnableWithPartners(IsDlgButtonChecked(IDC_PREF_ALTERNATING_BACKGROUND));
}
