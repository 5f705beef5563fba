/*
 * Supplies the two list dialogs that the lookup code reaches through function pointers.
 * InstallLookupDialogs registers them; RunOptionDialog then hands back the positions of several
 * picks and RunSetChooser the position of one. The option dialog sizes its prompt once, in
 * OnInitDialog, after the base class has done its own initialising.
 */
#include "lookupfiles/gui/StandardOptionsDlg.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/StandardRecordSet.h"
#include "platform/gui/DC.h"
#include "platform/gui/Wnd.h"
#include "resources/text_dialogs.h"
#include "ui/listdialogs/SingleSelectListDlg.h"

#include <QLabel>

#include <algorithm>

namespace {

// MoveWindow places a child in its parent's client coordinates while GetWindowRect answers in
// screen coordinates, hence the conversion.
CRect RectInParent(CWnd* wnd, CWnd* parent)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

// The height the label needs for its text at its width.
int NeededTextHeight(CWnd* label, const CString& text, int width)
{
    if (const auto* widget = qobject_cast<const QLabel*>(label->GetQWidget()); widget && widget->wordWrap())
        return widget->heightForWidth(width);
    // DT_CALCRECT draws nothing and only extends the rectangle to the wrapped text.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // Without the label's own font the height would be measured in the default font of the DC.
    CFont* previous = dc.SelectObject(label->GetFont());
    CRect rect(0, 0, width, 0);
    dc.DrawText(text, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (previous) dc.SelectObject(previous);
    return rect.Height();
}

BOOL RunOptionDialog(const CString& caption, const CString& prompt, const CStringArray& entries,
                     std::vector<int>& chosen)
{
    CStandardOptionsDlg dialog(nullptr);
    dialog.m_strTitle = caption;
    dialog.m_strPrompt = prompt;
    dialog.m_items.Copy(entries);
    dialog.m_bTextsOnly = TRUE;
    if (dialog.DoModal() != IDOK) return FALSE;
    // Cleared only after OK, so a cancelled dialog leaves the caller's list untouched.
    chosen.clear();
    for (DWORD position : dialog.m_selectedPositions)
        chosen.push_back(int(position));
    return TRUE;
}

int RunSetChooser(const CLookupDatabase& db, const CStringArray& names)
{
    CSingleSelectListDlg dialog(IDD_CHOOSE_FROM_LIST, nullptr);
    dialog.m_items.Copy(names);
    dialog.m_bTextsOnly = TRUE;
    dialog.SetCaptionF("%s", LPCTSTR(db.GetPluralTitle()));
    if (dialog.DoModal() != IDOK) return -1;
    // The dialog gives back a text, not a position; of two equal names the first one's position is
    // returned.
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i] == dialog.m_strChosen) return int(i);
    return -1;
}

} // namespace

CStandardOptionsDlg::CStandardOptionsDlg(CWnd* pParent) : CMultiSelectListDlg(IDD_SELECT_FROM_LIST, pParent)
{
}

BOOL CStandardOptionsDlg::OnInitDialog()
{
    const BOOL result = CMultiSelectListDlg::OnInitDialog();
    SetWindowText(m_strTitle);
    FitPrompt();
    return result;
}

void CStandardOptionsDlg::FitPrompt()
{
    CWnd* prompt = GetDlgItem(IDC_MULTI_PROMPT);
    if (!prompt) return;
    const CRect promptRect = RectInParent(prompt, this);
    // A prompt 20 high that needs 52 gives a growth of 32: a control with its top at 60, below the
    // prompt, moves to 92, and the dialog's bottom edge goes down by 32 as well.
    const int grow = NeededTextHeight(prompt, m_strPrompt, promptRect.Width()) - promptRect.Height();
    if (grow <= 0) return;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child == prompt) continue;
        CRect rect = RectInParent(child, this);
        // Compared with the prompt's old bottom edge; controls that begin above it, such as those
        // beside the prompt, stay in place.
        if (rect.top < promptRect.bottom) continue;
        rect.OffsetRect(0, grow);
        child->MoveWindow(&rect, TRUE);
    }
    CRect grown = promptRect;
    grown.bottom += grow;
    prompt->MoveWindow(&grown, TRUE);
    CRect window;
    GetWindowRect(&window);
    window.bottom += grow;
    MoveWindow(&window, TRUE);
}

void InstallLookupDialogs()
{
    CStandardRecordSet::SetOptionChooser(&RunOptionDialog);
    CLookupDatabase::SetStandardSetChooser(&RunSetChooser);
}
