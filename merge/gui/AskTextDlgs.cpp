/*
 * Exchanges the controls of the two ask-for-text pages directly with the source objects they were
 * opened for. The one-line page also enables its list options according to the check boxes, at
 * first display and after each click on one of the two that matter. Its selector entries go
 * through a separate dialog instead of the data exchange. Number ranges are enforced according to
 * m_nValidateOnExchange.
 */
#include "merge/gui/AskTextDlgs.h"

#include "merge/AskTextSources.h"
#include "merge/gui/RenditionPageAids.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "resources/merge_sources.h"
#include "resources/named_lists.h"
#include "ui/config/gui/ListEntriesDlg.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/TextExchange.h"

namespace {
// The longest default text the pages take.
constexpr int kLongestDefault = 32767;
// Limits the spin control only; the height itself may go up to kAskTextMostChars.
constexpr int kMultiHeightSpinTop = 50;
} // namespace

CTextFromAskTextDlg::CTextFromAskTextDlg(CTextFromAskTextSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_FROM_ASK_TEXT), m_pAsk(pSource)
{
}

BOOL CTextFromAskTextDlg::OnInitDialog()
{
    const BOOL result = CMergeDataSourceDlg::OnInitDialog();
    // UpdateControls returns at once while this flag is set, so a call during the base class's
    // initialisation does nothing. The flag has to be cleared before the call below, or the
    // controls would keep their initial state.
    m_bNotInitialised = FALSE;
    UpdateControls();
    return result;
}

void CTextFromAskTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    DdxText(pDX, IDC_ASK_TEXT_DEFAULT, m_pAsk->m_strDefault, 0, kLongestDefault);
    // A reference into the source, so on saving, the check boxes change the bits that the width
    // rule below tests.
    DWORD& options = m_pAsk->m_nOptions;
    DdxCheckBit(pDX, IDC_ASK_TEXT_NUMERIC, options, kAskTextNumeric);
    DdxCheckBit(pDX, IDC_ASK_TEXT_SELECTOR_LIST, options, kAskTextSelectorList);
    DdxCheckBit(pDX, IDC_ASK_TEXT_FORCE_SELECTION, options, kAskTextForceSelection);
    DdxCheckBit(pDX, IDC_ASK_TEXT_SORT_LIST, options, kAskTextSortList);
    DdxCheckBit(pDX, IDC_ASK_TEXT_RADIO_BUTTONS, options, kAskTextRadioButtons);
    DdxCheckBit(pDX, IDC_ASK_TEXT_RADIO_ROW, options, kAskTextRadioRow);

    const BOOL validate = m_nValidateOnExchange;
    // A drop-down list of width 0 is as wide as its longest entry.
    const BOOL dropDown = (options & kAskTextSelectorList) && !(options & kAskTextRadioButtons);
    // The lowest width is 0 for a list without radio buttons and 1 otherwise. The spin starts at 1
    // in both cases, so a width of 0 has to be typed.
    ExchangeRequiredNumber(pDX, IDC_ASK_TEXT_WIDTH, m_pAsk->m_nWidth, dropDown ? 0 : 1, kAskTextMostChars,
                           validate, 1, kAskTextMostChars);
    ExchangeRequiredNumber(pDX, IDC_ASK_TEXT_MAX_CHARS, m_pAsk->m_nMaxChars, 1, kAskTextMostChars, validate);
    ExchangeRequiredNumber(pDX, IDC_ASK_TEXT_MIN_CHARS, m_pAsk->m_nMinChars, 0, kAskTextMostChars, validate);
}

void CTextFromAskTextDlg::UpdateControls()
{
    if (m_bNotInitialised) return;
    CMergeDataSourceDlg::UpdateControls();
    // The check boxes are asked directly, because after a click m_nOptions still holds the bits of
    // the last exchange.
    const BOOL list = IsChecked(IDC_ASK_TEXT_SELECTOR_LIST);
    const BOOL radios = IsChecked(IDC_ASK_TEXT_RADIO_BUTTONS);
    // With the list off everything here is disabled, even if the radio box is still ticked. With
    // the list on, plain entries allow forced selection and sorting, while radio buttons allow the
    // row option instead.
    EnableControls(this, {IDC_ASK_TEXT_FORCE_SELECTION, IDC_ASK_TEXT_SORT_LIST}, list && !radios);
    EnableControls(this, {IDC_ASK_TEXT_RADIO_BUTTONS, IDC_ASK_TEXT_ENTRIES}, list);
    EnableControls(this, {IDC_ASK_TEXT_RADIO_ROW}, list && radios);
}

void CTextFromAskTextDlg::OnEntries()
{
    CListEntriesDlg dialog(IDD_LIST_ENTRIES_SELECTOR, GetTopLevelParent());
    dialog.m_entries.Copy(m_pAsk->m_entries);
    dialog.m_strSingular = "Entry";
    dialog.m_strPlural = "Entries";
    // The entries go into the source as soon as this dialog is confirmed, without waiting for the
    // page's own exchange. Any other result leaves them as they were.
    if (dialog.DoModal() == IDOK) m_pAsk->m_entries.Copy(dialog.m_entries);
}

BOOL CTextFromAskTextDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        // These two clicks only refresh the controls and still reach the base class, while the
        // entries button is handled completely here.
        if (id == IDC_ASK_TEXT_SELECTOR_LIST || id == IDC_ASK_TEXT_RADIO_BUTTONS) UpdateControls();
        if (id == IDC_ASK_TEXT_ENTRIES) {
            OnEntries();
            return TRUE;
        }
    }
    return CMergeDataSourceDlg::OnCommand(wParam, lParam);
}

CTextMultiFromAskDlg::CTextMultiFromAskDlg(CTextMultiFromAskSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_TEXT_MULTI_FROM_ASK), m_pMulti(pSource)
{
}

void CTextMultiFromAskDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    DdxText(pDX, IDC_ASK_MULTI_DEFAULT, m_pMulti->m_strDefault, 0, kLongestDefault);
    // One setting governs all four numbers, so the page can also be exchanged while they are still
    // incomplete.
    const BOOL validate = m_nValidateOnExchange;
    ExchangeRequiredNumber(pDX, IDC_ASK_MULTI_WIDTH, m_pMulti->m_nWidth, 1, kAskTextMostChars, validate);
    ExchangeRequiredNumber(pDX, IDC_ASK_MULTI_HEIGHT, m_pMulti->m_nHeight, 1, kAskTextMostChars, validate, 1,
                           kMultiHeightSpinTop);
    ExchangeRequiredNumber(pDX, IDC_ASK_MULTI_CHARS, m_pMulti->m_nMaxChars, 1, kAskTextMostChars, validate, 0,
                           kAskTextMostChars);
    ExchangeRequiredNumber(pDX, IDC_ASK_MULTI_LINES, m_pMulti->m_nMaxLines, 1, kAskTextMostChars, validate, 0,
                           kAskTextMostChars);
}
