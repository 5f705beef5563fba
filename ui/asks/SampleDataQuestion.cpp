/*
 * Presets choice 0, runs the dialog and reports whether it closed with OK and that same choice
 * still set.
 */
#include "ui/asks/SampleDataQuestion.h"

#include "resources/asks.h"
#include "ui/asks/ChoiceDlg.h"

namespace {

constexpr int kCreateSampleData = 0;

} // namespace

BOOL AskForSampleData(CWnd* pParent)
{
    CChoiceDlg dialog(IDD_CHOICE_NEW_DATABASE, pParent);
    dialog.m_strPrompt.LoadString(IDS_NEW_DATABASE_SAMPLE_DATA);
    dialog.m_nChoice = kCreateSampleData;
    return dialog.DoModal() == IDOK && dialog.m_nChoice == kCreateSampleData;
}
