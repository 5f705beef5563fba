#include "ui/recordview/RecordViewPlaces.h"

#include "platform/gui/CursorPos.h"
#include "resources/record_list.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/gui/WindowUtilities.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordViewBar.h"

namespace {

// Keeps the history from noting the document's own switch of the record type in front.
class CSuspendedHistory
{
public:
    explicit CSuspendedHistory(CNavigationHistory& history)
        : m_history(history), m_bWas(history.IsSuspended())
    {
        m_history.SetSuspended(TRUE);
    }
    ~CSuspendedHistory() { m_history.SetSuspended(m_bWas); }
    CSuspendedHistory(const CSuspendedHistory&) = delete;
    CSuspendedHistory& operator=(const CSuspendedHistory&) = delete;

private:
    CNavigationHistory& m_history;
    BOOL m_bWas;
};

} // namespace

int CRecordViewPlaces::FindRegisterPage(int registerNumber) const
{
    for (int page = 0; page < m_bar.GetPageCount(); ++page) {
        const CRecordViewBase* view = m_bar.GetRecordView(page);
        if (view && view->GetRegister() && view->GetRegister()->GetTypeIndex() == registerNumber) return page;
    }
    return -1;
}

BOOL CRecordViewPlaces::GetCurrentPlace(CRecordPosition& place)
{
    const auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetCurrentPageWnd());
    if (!view || !view->GetRegister()) return FALSE;
    place = CRecordPosition(view->GetRegister()->GetTypeIndex(), view->GetActiveIndexName(),
                            view->GetCurrentRecordNumber());
    return TRUE;
}

BOOL CRecordViewPlaces::GoToRecord(int registerNumber, LPCTSTR indexName, int record)
{
    const int page = FindRegisterPage(registerNumber);
    auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetPageWnd(page));
    CRegister* reg = view ? view->GetRegister() : nullptr;
    CRecordIndex* active = view ? view->GetActiveIndex() : nullptr;
    if (!reg || !active) return FALSE;

    const BOOL hasRecord = record != CRecordPosition::kNoRecord;
    CRecordIndex* target = indexName ? FindRecordIndex(*reg, indexName) : active;
    if (hasRecord && (!target || target->FindRecordPosition(record, 0) < 0))
        target = FindRecordIndex(*reg, "");
    if (!target) return FALSE;
    if (target != active) {
        if (!indexName) {
            if (!hasRecord) return FALSE;
            if (active->GetName().CompareNoCase(kSubsetIndexName) != 0) {
                const CString& singular = reg->GetSchema()->m_strSingularName;
                if (!AskYesNo(kGotoPrompt, 0, LoadedString(IDS_RV_GOTO_NOT_IN_INDEX), LPCTSTR(singular),
                              LPCTSTR(reg->GetRecordName(record)), LPCTSTR(singular),
                              LPCTSTR(active->GetDescription()), LPCTSTR(target->GetDescription())))
                    return FALSE;
            }
        }
        reg->SetActiveIndexName(target->GetName());
        view->SelectChooserIndex(target);
    }
    target->UpdatePosition(record);
    if (hasRecord && view->m_list.m_hWnd && view->m_list.GetIndex() == target)
        view->m_list.SetCurrentRecord(record);
    if (m_bar.m_nCurrent != page) {
        CSuspendedHistory suspended(m_doc.GetNavigationHistory());
        m_bar.SelectPage(page);
    }
    view->OnUpdate(nullptr, CRecordListView::kHintKeepFields, nullptr);
    view->FocusList();
    return TRUE;
}

int CRecordViewPlaces::TrackHistoryMenu(const CStringArray& texts, const std::vector<int>&)
{
    CMyPopupMenu menu;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        menu.AppendMenu(MF_STRING, kFirstHistoryItem + UINT(i), texts[i]);
    CPoint point;
    GetCursorPos(&point);
    menu.m_bScreenFromWindow = FALSE;
    menu.SetPosition(&m_bar, point.x, point.y);
    const UINT chosen = menu.Track();
    return chosen >= kFirstHistoryItem ? int(chosen - kFirstHistoryItem) : -1;
}

void CRecordViewPlaces::Beep()
{
    ErrorBeep();
}

void CRecordViewPlaces::ActivateQuickSearch()
{
    if (auto* view = DYNAMIC_DOWNCAST(CRecordListView, m_bar.GetCurrentPageWnd()))
        view->ActivateQuickSearch();
}
