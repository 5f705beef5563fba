/*
 * Exchanges the settings of the inbreeding calculations and asks before a costly rise in the
 * number of generations is accepted. The question depends on the number noted when the page
 * opened, so a high value that was already set is not queried again.
 */
#include "ui/prefs/PrefsInbreedingPage.h"

#include "platform/gui/DataExchange.h"
#include "resources/preferences.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/prefs/Preferences.h"
#include "ui/prefs/PrefsExchange.h"

namespace {

// More generations than this slow the computations down noticeably.
constexpr int kManyGenerations = 15;

} // namespace

CPrefSettingsInbreedingPage::CPrefSettingsInbreedingPage() : CSettingsPage(IDD_PREFS_INBREEDING)
{
    m_exchanger.m_pfnCallback = ExchangePreferences;
}

BOOL CPrefSettingsInbreedingPage::OnInitDialog()
{
    m_nStartGens = m_nInbreedingGens;
    m_bLoading = TRUE;
    const BOOL result = CSettingsPage::OnInitDialog();
    m_bLoading = FALSE;
    return result;
}

void CPrefSettingsInbreedingPage::DoDataExchange(CDataExchange* pDX)
{
    CSettingsPage::DoDataExchange(pDX);
    DdxSpinInt(pDX, IDC_PREF_INBREEDING_GENS, m_nInbreedingGens, 2, 60);
    // The question comes last in the condition, so it appears only when saving. Opened at 10, a
    // value of 20 asks and 12 does not; opened at 20, 18 does not. Answering No fails the
    // exchange.
    if (pDX->m_bSaveAndValidate && m_nInbreedingGens > m_nStartGens && m_nInbreedingGens > kManyGenerations &&
        !AskYesNoDefaultNo(
            nullptr, 0,
            "You have set a high value for the #generations for inbreeding calculations. Please be "
            "aware that setting a high value can CONSIDERABLY slow down the program.\n\nDo you wish "
            "to continue?"))
        pDX->Fail();
    DdxSpinInt(pDX, IDC_PREF_INBREEDING_PRECISION, m_nInbreedingPrecision, 1, 5);
    // Stored values start at 1: the first choice is 1 and the last 4.
    DdxChoiceCombo(pDX, IDC_PREF_INBREEDING_OPTIMISATION, m_optimisation,
                   "Strict with Minimal Common Ancestor Inbreeding,Strict with Maximum Common Ancestor "
                   "Inbreeding,Relaxed with Maximal COI,Relaxed with Maximal Speed",
                   m_nInbreedingOptimization, 1);
    DdxSpinInt(pDX, IDC_PREF_INBREEDING_BUFFER, m_nInbreedingWorkingBufferSizeInMegs, 1, 16);
}
