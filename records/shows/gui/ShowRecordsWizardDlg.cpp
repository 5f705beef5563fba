/*
 * Keeps two list boxes in step with two vectors, the shows found in the register and the classes
 * of the chosen show, and carries edits of their lines over to the records. A line's index in its
 * list box is also its index in the vector, so both must change together. The commands start from
 * the selection, run a dialog on a copy of the information and adjust the lines; edits and
 * deletions then go to the records. FillClasses collects the classes anew when the show changes,
 * and m_nShowRefill holds that back while show lines are being moved.
 */
#include "records/shows/gui/ShowRecordsWizardDlg.h"

#include "platform/gui/WaitCursor.h"
#include "records/contacts/ContactSchema.h"
#include "records/shows/ShowRecordsEditing.h"
#include "records/shows/gui/ClassEntriesDlg.h"
#include "records/shows/gui/ClassInfoDlg.h"
#include "records/shows/gui/ShowEntrySheet.h"
#include "records/shows/gui/ShowInfoDlg.h"
#include "resources/shows.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CShowRecordsWizardDlg, CMyDialog)

BEGIN_MESSAGE_MAP(CShowRecordsWizardDlg, CMyDialog)
ON_LBN_SELCHANGE(IDC_SHOW_WIZARD_SHOWS, &CShowRecordsWizardDlg::OnShowSelected)
ON_LBN_SELCHANGE(IDC_SHOW_WIZARD_CLASSES, &CShowRecordsWizardDlg::OnClassSelected)
ON_LBN_DBLCLK(IDC_SHOW_WIZARD_SHOWS, &CShowRecordsWizardDlg::EditShow)
ON_LBN_DBLCLK(IDC_SHOW_WIZARD_CLASSES, &CShowRecordsWizardDlg::OpenClassEntries)
ON_BN_CLICKED(IDC_SHOW_WIZARD_NEW_SHOW, &CShowRecordsWizardDlg::NewShow)
ON_BN_CLICKED(IDC_SHOW_WIZARD_SHOW_INFO, &CShowRecordsWizardDlg::EditShow)
ON_BN_CLICKED(IDC_SHOW_WIZARD_DELETE_SHOW, &CShowRecordsWizardDlg::DeleteShow)
ON_BN_CLICKED(IDC_SHOW_WIZARD_NEW_CLASS, &CShowRecordsWizardDlg::NewClass)
ON_BN_CLICKED(IDC_SHOW_WIZARD_CLASS_INFO, &CShowRecordsWizardDlg::EditClass)
ON_BN_CLICKED(IDC_SHOW_WIZARD_DELETE_CLASS, &CShowRecordsWizardDlg::DeleteClass)
ON_BN_CLICKED(IDC_SHOW_WIZARD_CLASS_ENTRIES, &CShowRecordsWizardDlg::OpenClassEntries)
END_MESSAGE_MAP()

namespace {

// The change of records the Show Info and Class Info dialogs run in: kind 1 raises no follow-ups for
// the contacts their selectors may add.
constexpr int kWizardUpdateKind = 1;

// Fits the columns of a list of tab-separated lines.
void FitColumns(CMyListBox& list)
{
    CListCtrlHelper(&list, nullptr).AutoSizeColumns();
}

// Selects `line` and scrolls it to the top; -1 clears the selection and leaves the scrolling as it
// is.
void SelectLine(CMyListBox& list, int line)
{
    list.SetCurSel(line);
    if (line >= 0) list.SetTopIndex(line);
}

// One line of a list inserted at `position`, selected, the columns fitted.
template <class Info>
void InsertLine(CMyListBox& list, std::vector<Info>& infos, int position, const Info& info,
                const CString& text)
{
    // `position` may equal the size of the vector, which appends the line.
    infos.insert(infos.begin() + position, info);
    list.InsertString(position, text);
    SelectLine(list, position);
    FitColumns(list);
}

// Line `line` removed; the line now at its place, or the last, selected.
template <class Info> void RemoveLine(CMyListBox& list, std::vector<Info>& infos, int line)
{
    infos.erase(infos.begin() + line);
    list.DeleteString(line);
    SelectLine(list, std::min(line, int(infos.size()) - 1));
    FitColumns(list);
}

} // namespace

CShowRecordsWizardDlg::CShowRecordsWizardDlg(CWnd* pParent, CRegister& shows, CRegister* contacts,
                                             const CShowEntryChoices& choices)
    : CMyDialog(IDD_SHOW_RECORDS_WIZARD, pParent), m_registerOfShows(shows), m_pContacts(contacts),
      m_choices(choices)
{
}

BOOL CShowRecordsWizardDlg::OnInitDialog()
{
    // Stays above 0 while the show list is built, so that OnShowSelected cannot fill the classes
    // from a half-made list; the single FillClasses comes at the end.
    m_nShowRefill = 1;
    {
        CWaitCursor wait;
        m_shows = CollectShows(m_registerOfShows);
    }
    CMyDialog::OnInitDialog();
    for (auto [list, id] :
         {std::pair{&m_showList, IDC_SHOW_WIZARD_SHOWS}, std::pair{&m_classList, IDC_SHOW_WIZARD_CLASSES}})
        if (CWnd* control = GetDlgItem(id)) list->SubclassWindow(control->m_hWnd);
    // The lines must stay in the order they are added, because SelectedShow uses the line number
    // as an index into m_shows.
    for (const CShowInfo& show : m_shows)
        m_showList.AddString(show.GetListText());
    FitColumns(m_showList);
    m_showList.SetFocus();
    if (!m_shows.empty()) m_showList.SetCurSel(0);
    m_nShowRefill = 0;
    FillClasses();
    return FALSE;
}

// The pointer leads into m_shows and is invalid after an insertion or removal there, so EditShow
// and DeleteShow copy the show first. It is null when nothing is selected or the list has no
// window yet.
const CShowInfo* CShowRecordsWizardDlg::SelectedShow() const
{
    const int line = m_showList.m_hWnd ? m_showList.GetCurSel() : -1;
    return line >= 0 && line < int(m_shows.size()) ? &m_shows[size_t(line)] : nullptr;
}

// Works as SelectedShow does, with a pointer into m_classes, which FillClasses also invalidates.
const CClassInfo* CShowRecordsWizardDlg::SelectedClass() const
{
    const int line = m_classList.m_hWnd ? m_classList.GetCurSel() : -1;
    return line >= 0 && line < int(m_classes.size()) ? &m_classes[size_t(line)] : nullptr;
}

// With no show chosen the vector and the list are both left empty, and UpdateControls then
// disables the class buttons.
void CShowRecordsWizardDlg::FillClasses()
{
    m_classes.clear();
    if (const CShowInfo* show = SelectedShow()) {
        CWaitCursor wait;
        m_classes = CollectClasses(m_registerOfShows, *show);
    }
    m_classList.ResetContent();
    for (const CClassInfo& classInfo : m_classes)
        m_classList.AddString(classInfo.GetDescription());
    FitColumns(m_classList);
    // Selecting a line from code sends no LBN_SELCHANGE, so the buttons need the explicit call
    // that follows.
    if (!m_classes.empty()) m_classList.SetCurSel(0);
    UpdateControls();
}

void CShowRecordsWizardDlg::UpdateControls()
{
    const BOOL show = SelectedShow() != nullptr;
    const BOOL classChosen = SelectedClass() != nullptr;
    // The class list depends on there being shows, not classes, so it stays enabled for a show
    // that has no class.
    const struct
    {
        UINT id;
        BOOL enable;
    } controls[] = {
        {IDC_SHOW_WIZARD_SHOW_INFO, show},
        {IDC_SHOW_WIZARD_DELETE_SHOW, show},
        {IDC_SHOW_WIZARD_NEW_CLASS, show},
        {IDC_SHOW_WIZARD_CLASSES, !m_shows.empty()},
        {IDC_SHOW_WIZARD_CLASS_INFO, classChosen},
        {IDC_SHOW_WIZARD_DELETE_CLASS, classChosen},
        {IDC_SHOW_WIZARD_CLASS_ENTRIES, classChosen},
    };
    for (const auto& control : controls)
        if (CWnd* window = GetDlgItem(int(control.id))) window->EnableWindow(control.enable);
}

void CShowRecordsWizardDlg::OnShowSelected()
{
    if (m_nShowRefill == 0) FillClasses();
}

void CShowRecordsWizardDlg::OnClassSelected()
{
    UpdateControls();
}

// The transaction opens before the dialog so that contacts added from its selectors fall within
// it, and it ends with the user's answer. `info` is written only after OK. The show records are
// not touched here; EditShow rewrites them afterwards.
BOOL CShowRecordsWizardDlg::RunShowInfo(CShowInfo& info)
{
    CRegisterTable& table = *m_registerOfShows.GetTable();
    CDocumentTransaction transaction(table, kWizardUpdateKind);
    CShowInfoDlg dialog(this, m_pContacts, m_choices.lists[kKindsOfShowList],
                        m_choices.lists[kShowStatusesList], m_choices.listContext);
    dialog.m_info = info;
    const BOOL accepted = dialog.DoModal() == IDOK;
    transaction.End(accepted);
    if (accepted) info = dialog.m_info;
    return accepted;
}

// Works as RunShowInfo does, for a class: `info` keeps its old content unless the user chose OK.
BOOL CShowRecordsWizardDlg::RunClassInfo(CClassInfo& info)
{
    CRegisterTable& table = *m_registerOfShows.GetTable();
    CDocumentTransaction transaction(table, kWizardUpdateKind);
    CClassInfoDlg dialog(this, m_pContacts, m_choices.lists[kClassTypesList], m_choices.listContext);
    dialog.m_info = info;
    const BOOL accepted = dialog.DoModal() == IDOK;
    transaction.End(accepted);
    if (accepted) info = dialog.m_info;
    return accepted;
}

void CShowRecordsWizardDlg::InsertShowLine(int position, const CShowInfo& show)
{
    InsertLine(m_showList, m_shows, position, show, show.GetListText());
}

void CShowRecordsWizardDlg::InsertClassLine(int position, const CClassInfo& classInfo)
{
    InsertLine(m_classList, m_classes, position, classInfo, classInfo.GetDescription());
}

// Unlike RemoveClassLine this leaves the buttons alone; DeleteShow brings them up to date through
// FillClasses.
void CShowRecordsWizardDlg::RemoveShowLine(int line)
{
    RemoveLine(m_showList, m_shows, line);
}

void CShowRecordsWizardDlg::RemoveClassLine(int line)
{
    RemoveLine(m_classList, m_classes, line);
    UpdateControls();
}

void CShowRecordsWizardDlg::NewShow()
{
    CShowInfo show;
    if (!RunShowInfo(show)) return;
    // The result is the line of a matching show or, when there is none, the complement of the
    // place to insert it. Place 0 comes back as ~0 = -1 and place 2 as -3, so the sign alone tells
    // the two cases apart.
    const int found = FindShowInList(m_shows, show);
    ++m_nShowRefill;
    // A show that is already listed is only selected, and its line keeps the information it had.
    if (found >= 0)
        SelectLine(m_showList, found);
    else
        InsertShowLine(~found, show);
    --m_nShowRefill;
    FillClasses();
}

void CShowRecordsWizardDlg::EditShow()
{
    const CShowInfo* selected = SelectedShow();
    if (!selected) return;
    int current = m_showList.GetCurSel();
    // Copied because the insertions and removals below invalidate `selected`, while RewriteShow
    // still needs the old information.
    const CShowInfo oldShow = *selected;
    CShowInfo newShow = oldShow;
    if (!RunShowInfo(newShow)) return;
    // The same show keeps its line, even where another show sorts equal to it (names alike but for
    // their accents), which the search may find first.
    int position = newShow.IsSameShow(oldShow) ? current : FindShowInList(m_shows, newShow);
    // A line other than the show's own means that two shows would become one, so the user must
    // agree. No line and no show record has changed up to here.
    if (position >= 0 && position != current &&
        !AskYesNoDefaultNo(nullptr, 0,
                           "There are already records for the show '%s'.\n\nDo you mean to merge the records "
                           "for the two shows together?",
                           LPCTSTR(newShow.GetDescription())))
        return;
    ++m_nShowRefill;
    // A move inserts the new line before it drops the old one. With lines A, C, D and D renamed to
    // B, the search gives ~1: B goes in at 1, D shifts from 2 to 3 and is removed there, and B
    // stays at 1.
    if (position < 0) {
        position = ~position;
        InsertShowLine(position, newShow);
        if (current >= position) ++current;
    } else if (position == current) {
        // The line stays where it is with the new information.
        m_shows[size_t(current)] = newShow;
        m_showList.DeleteString(current);
        m_showList.InsertString(current, newShow.GetListText());
        // No old line is left to remove, so the step below is skipped.
        current = -1;
    }
    // Removing a line above the target moves the target up by one: with lines A, C, D and A
    // renamed to E, E goes in at 3 and ends at 2. A merge comes here too, with the line already
    // present as its target.
    if (current >= 0) {
        m_shows.erase(m_shows.begin() + current);
        m_showList.DeleteString(current);
        if (current < position) --position;
    }
    SelectLine(m_showList, position);
    FitColumns(m_showList);
    --m_nShowRefill;
    // The records must be rewritten before FillClasses runs, since it collects the classes of the
    // new show from them.
    RewriteShow(m_registerOfShows, oldShow, newShow);
    if (m_nShowRefill == 0) FillClasses();
}

void CShowRecordsWizardDlg::DeleteShow()
{
    const CShowInfo* selected = SelectedShow();
    if (!selected) return;
    // Copied because the line and its vector element go first, and the records are then deleted by
    // this information.
    const CShowInfo show = *selected;
    if (!AskYesNoDefaultNo(nullptr, 0,
                           "You are about to delete all show records for the show '%s'.\n\nAre you sure you "
                           "want to do this?",
                           LPCTSTR(show.GetDescription())))
        return;
    ++m_nShowRefill;
    RemoveShowLine(m_showList.GetCurSel());
    --m_nShowRefill;
    ::DeleteShow(m_registerOfShows, show);
    // The selection has passed to a neighbouring show or to none, so the classes are collected for
    // it.
    if (m_nShowRefill == 0) FillClasses();
}

void CShowRecordsWizardDlg::NewClass()
{
    if (!SelectedShow()) return;
    CClassInfo classInfo;
    if (!RunClassInfo(classInfo)) return;
    const int found = FindClassInList(m_classes, classInfo);
    // A class that is already listed is only selected; its entries are not opened.
    if (found >= 0) {
        SelectLine(m_classList, found);
        UpdateControls();
        return;
    }
    // The insertion also selects the new line, and OpenClassEntries below works on that selection.
    InsertClassLine(~found, classInfo);
    UpdateControls();
    // A class lives by its records: the user adds its first entries at once.
    OpenClassEntries();
}

void CShowRecordsWizardDlg::EditClass()
{
    const CShowInfo* show = SelectedShow();
    const CClassInfo* selected = SelectedClass();
    if (!show || !selected) return;
    int current = m_classList.GetCurSel();
    const CClassInfo oldClass = *selected;
    CClassInfo newClass = oldClass;
    if (!RunClassInfo(newClass)) return;
    // As for shows, a class that stays the same keeps its line; otherwise the search gives a line
    // to merge into or the complement of an insertion place.
    int position = newClass.IsSameClass(oldClass) ? current : FindClassInList(m_classes, newClass);
    if (position >= 0 && position != current &&
        !AskYesNoDefaultNo(
            nullptr, 0,
            "There are already records for the class '%s' in show '%s'.\n\nDo you mean to merge "
            "the records for the two classes together?",
            LPCTSTR(newClass.GetDescription()), LPCTSTR(show->GetDescription())))
        return;
    // The indexes are kept as in EditShow. No refill guard is needed, because OnClassSelected only
    // updates the buttons.
    if (position < 0) {
        position = ~position;
        InsertClassLine(position, newClass);
        if (current >= position) ++current;
    } else if (position == current) {
        m_classes[size_t(current)] = newClass;
        m_classList.DeleteString(current);
        m_classList.InsertString(current, newClass.GetDescription());
        current = -1;
    }
    if (current >= 0) {
        m_classes.erase(m_classes.begin() + current);
        m_classList.DeleteString(current);
        if (current < position) --position;
    }
    SelectLine(m_classList, position);
    FitColumns(m_classList);
    // Only m_classes has changed above, so the selected show is still the one the class belongs
    // to.
    RewriteClass(m_registerOfShows, *SelectedShow(), oldClass, newClass);
    UpdateControls();
}

void CShowRecordsWizardDlg::DeleteClass()
{
    const CShowInfo* show = SelectedShow();
    const CClassInfo* selected = SelectedClass();
    if (!show || !selected) return;
    // The copy is needed because RemoveClassLine erases the element `selected` points to; `show`
    // points into m_shows and stays valid.
    const CClassInfo classInfo = *selected;
    if (!AskYesNoDefaultNo(
            nullptr, 0,
            "You are about to delete all show records for class '%s' in the show '%s'.\n\nAre you "
            "sure you want to do this?",
            LPCTSTR(classInfo.GetDescription()), LPCTSTR(show->GetDescription())))
        return;
    RemoveClassLine(m_classList.GetCurSel());
    ::DeleteClass(m_registerOfShows, *show, classInfo);
}

void CShowRecordsWizardDlg::OpenClassEntries()
{
    const CShowInfo* show = SelectedShow();
    const CClassInfo* selected = SelectedClass();
    if (!show || !selected) {
        // A double click on the class list comes here too, with no button state to rule out a
        // missing selection.
        ErrorBeep();
        return;
    }
    const CClassInfo classInfo = *selected;
    // Noted before the modal run, so that the line removed afterwards is that of the class that
    // was opened.
    const int line = m_classList.GetCurSel();
    CClassEntriesDlg(this, m_registerOfShows, *show, classInfo).DoModal();
    // A class whose last entry went, or a new one that got none, is gone.
    if (RecordsOfClass(m_registerOfShows, *show, classInfo).empty()) RemoveClassLine(line);
}

void RunShowRecordsWizard(CRegister& shows, CWnd* pParent)
{
    CRegisterTable* table = shows.GetTable();
    // Null when the register has no table or the table is too short to hold the contacts; the
    // dialogs are then given no contacts register.
    CRegister* contacts =
        table && kContactTypeIndex < table->GetCount() ? table->GetAt(kContactTypeIndex) : nullptr;
    CRegistersDocument* doc = CRegistersDocument::FindHolding(&shows);
    // Reached from an animal's Tools menu too: the show records come to the front first.
    if (doc) doc->SelectRegisterTab(shows.GetTypeIndex());
    CShowRecordsWizardDlg(pParent, shows, contacts, FindShowEntryChoices(shows)).DoModal();
    if (doc) doc->NotifyViews(nullptr, 1);
}
