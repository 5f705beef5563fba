/*
 * Dialog pages that edit the sources of a yes/no value: asked of the user, taken from a flag
 * field, or worked out from words in a text. Data passes through DoDataExchange, the base class
 * first and then the page's own controls, with stricter minimum lengths while
 * m_nValidateOnExchange is set. The asking page also keeps its controls in step with each other:
 * OnInitDialog and clicks caught in OnCommand lead to UpdateControls, which reads the live check
 * boxes and not the source.
 */
#include "merge/gui/FlagSourceDlgs.h"

#include "merge/FlagSources.h"
#include "merge/gui/RenditionPageAids.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "resources/merge_sources.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/exchange/TextExchange.h"

namespace {
constexpr const char* kBothListsEmpty = "You cannot leave both the 'True' and 'False' fields empty.";
} // namespace

CBoolFromAskDlg::CBoolFromAskDlg(CBoolFromAskSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_BOOL_FROM_ASK), m_pAsk(pSource)
{
}

BOOL CBoolFromAskDlg::OnInitDialog()
{
    const BOOL result = CMergeDataSourceDlg::OnInitDialog();
    // Cleared only after the base has set the page up, so a call of UpdateControls made during
    // that setup returns at once. The explicit call below then does the first real update.
    m_bNotInitialised = FALSE;
    UpdateControls();
    return result;
}

void CBoolFromAskDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    // DDX_Radio stores the position within the button group, counted from this first button, so 0
    // means that False is the default.
    DDX_Radio(pDX, IDC_BOOL_ASK_DEFAULT_FALSE, m_pAsk->m_nDefault);
    // The option bits are exchanged before the labels because the minimum length below is read
    // from m_nOptions; on saving, it must see the new radio-button choice.
    DdxCheckBit(pDX, IDC_BOOL_ASK_RADIO_BUTTONS, m_pAsk->m_nOptions, kBoolAskRadioButtons);
    DdxCheckBit(pDX, IDC_BOOL_ASK_LEFT_TEXT, m_pAsk->m_nOptions, kBoolAskLeftText);
    DdxCheckBit(pDX, IDC_BOOL_ASK_RADIO_ROW, m_pAsk->m_nOptions, kBoolAskRadioRow);
    // The choices' labels show only as radio buttons, so only then must they be given.
    const int minimum = m_nValidateOnExchange && (m_pAsk->m_nOptions & kBoolAskRadioButtons) ? 1 : 0;
    DdxText(pDX, IDC_BOOL_ASK_FALSE, m_pAsk->m_strFalseText, minimum, kLongestFlagText);
    DdxText(pDX, IDC_BOOL_ASK_TRUE, m_pAsk->m_strTrueText, minimum, kLongestFlagText);
    DdxText(pDX, IDC_BOOL_ASK_NOT_GIVEN, m_pAsk->m_strNotGivenText, minimum, kLongestFlagText);
}

void CBoolFromAskDlg::UpdateControls()
{
    if (m_bNotInitialised) return;
    CMergeDataSourceDlg::UpdateControls();
    const BOOL required = IsChecked(IDC_SOURCE_REQUIRED);
    const BOOL radios = IsChecked(IDC_BOOL_ASK_RADIO_BUTTONS);
    EnableControls(this, {IDC_BOOL_ASK_DEFAULT_NOT_GIVEN}, !required);
    // A required answer rules out Not Given as the default. CheckDlgButton does not clear the
    // other buttons of a group, so the old choice is unchecked by hand before False is checked.
    if (required && IsChecked(IDC_BOOL_ASK_DEFAULT_NOT_GIVEN)) {
        CheckDlgButton(IDC_BOOL_ASK_DEFAULT_NOT_GIVEN, BST_UNCHECKED);
        CheckDlgButton(IDC_BOOL_ASK_DEFAULT_FALSE, BST_CHECKED);
    }
    EnableControls(this,
                   {IDC_BOOL_ASK_FALSE_LABEL, IDC_BOOL_ASK_FALSE, IDC_BOOL_ASK_TRUE_LABEL, IDC_BOOL_ASK_TRUE,
                    IDC_SOURCE_LABEL_ABOVE, IDC_BOOL_ASK_RADIO_ROW},
                   radios);
    // The third label needs both conditions: with radio buttons on and Required checked it is
    // disabled, while the False and True labels stay enabled.
    EnableControls(this, {IDC_BOOL_ASK_NOT_GIVEN_LABEL, IDC_BOOL_ASK_NOT_GIVEN}, radios && !required);
}

BOOL CBoolFromAskDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The base's OnCommand does not refresh the controls for these two boxes, so it is done here;
    // the message still goes on to the base afterwards.
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_BOOL_ASK_RADIO_BUTTONS || id == IDC_SOURCE_REQUIRED))
        UpdateControls();
    return CMergeDataSourceDlg::OnCommand(wParam, lParam);
}

CBoolFromBoolFieldDlg::CBoolFromBoolFieldDlg(CBoolFromBoolFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_BOOL_FROM_BOOL_FIELD)
{
}

CBoolFromTextFieldDlg::CBoolFromTextFieldDlg(CBoolFromTextFieldSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_BOOL_FROM_TEXT_FIELD), m_pText(pSource)
{
}

void CBoolFromTextFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    const int minimum = m_nValidateOnExchange ? 1 : 0;
    DdxText(pDX, IDC_BOOL_TEXT_FALSE, m_pText->m_strFalseValues, minimum, kLongestFlagText);
    DdxText(pDX, IDC_BOOL_TEXT_TRUE, m_pText->m_strTrueValues, minimum, kLongestFlagText);
}

CBoolFromCustomDlg::CBoolFromCustomDlg(CBoolFromCustomSource* pSource)
    : CMergeDataSourceDlg(pSource, IDD_BOOL_FROM_CUSTOM), m_pCustom(pSource)
{
    // Makes the base list the alternate records of all record types, not just those of the form's
    // own type.
    m_nAllRecordTypes = 1;
}

BOOL CBoolFromCustomDlg::OnInitDialog()
{
    const BOOL result = CMergeDataSourceDlg::OnInitDialog();
    // The base's UpdateControls touches these two controls only for a source that has a format
    // element, so they are disabled here.
    EnableControls(this, {IDC_SOURCE_FORMAT_ELEMENT_LABEL, IDC_SOURCE_FORMAT_ELEMENT}, FALSE);
    return result;
}

void CBoolFromCustomDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeDataSourceDlg::DoDataExchange(pDX);
    DdxText(pDX, IDC_BOOL_CUSTOM_FALSE, m_pCustom->m_strFalseValues, 0, kLongestFlagText);
    DdxText(pDX, IDC_BOOL_CUSTOM_TRUE, m_pCustom->m_strTrueValues, 0, kLongestFlagText);
    // Tested after both lists are exchanged, so that saving judges the new texts. An empty False
    // list with "yes" in the True list passes; two empty lists fail.
    if (m_nValidateOnExchange && m_pCustom->m_strFalseValues.IsEmpty() &&
        m_pCustom->m_strTrueValues.IsEmpty()) {
        FailWithWarning(pDX, "%s", kBothListsEmpty);
    }
    DdxTextTrimRight(pDX, IDC_BOOL_CUSTOM_TEXT, m_pCustom->m_strText, 0, kLongestFlagText);
}
