/*
 * Supplies the base dialog with what makes it show one class of one show: preset values and locks
 * for its entries, a temporary index and a caption. The constructor must set the register first,
 * as BuildIndex looks up its source and creates the index through it.
 */
#include "records/shows/gui/ClassEntriesDlg.h"

#include "records/shows/ShowEntryFlags.h"
#include "records/shows/ShowFields.h"
#include "resources/show_entry.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/TextField.h"

IMPLEMENT_DYNAMIC(CClassEntriesDlg, CTempIndexRecordsDlg)

namespace {

// The index of every show record, grouped by show, from which the class's entries are taken.
constexpr LPCTSTR kClassEntriesSource = "s-s-all-byshowname";

} // namespace

// The show and class are kept as the dialog's own copies, so later changes to the caller's objects
// do not reach it.
CClassEntriesDlg::CClassEntriesDlg(CWnd* pParent, CRegister& shows, const CShowInfo& show,
                                   const CClassInfo& classInfo)
    : CTempIndexRecordsDlg(IDD_CLASS_ENTRIES, pParent), m_show(show), m_class(classInfo)
{
    m_pRegister = &shows;
    m_strListKey = "classentsdlg";
    m_show.AddPresetValues(m_presets);
    m_class.AddPresetValues(m_presets);
    // Locked for updates too, so that editing an entry cannot move it out of the class listed.
    m_nAddFlags = show_entry::kLockShowAndClass;
    m_nUpdateFlags = show_entry::kLockShowAndClass;
}

CRecordIndex* CClassEntriesDlg::BuildIndex(CRecordIndex*& pSource)
{
    // Null if the index found is not a CRecordIndex.
    pSource = DynamicDowncast<CRecordIndex>(m_pRegister->FindIndex(kClassEntriesSource));
    CIndexItemList keys;
    CFieldItem* byPlacing = CTextFieldType().CreateItem(show_fields::kPlacing);
    byPlacing->SetAscending(TRUE);
    keys.m_items.Add(byPlacing);
    CIndexConditionList conditions(TRUE);
    // Both sets are needed, since other shows can have a class of the same name.
    m_show.AddMatchConditions(conditions);
    m_class.AddMatchConditions(conditions);
    CColumnList columns;
    BuildColumnList(columns, {show_fields::kAnimal, show_fields::kCatalogueNumber, show_fields::kPlacing,
                              show_fields::kPoints});
    return new CRecordIndex(kIndexName, "", m_pRegister, keys, conditions, CRecordIndex::kOrdinary, &columns,
                            FALSE, CRecordIndex::kUserIndexImage);
}

BOOL CClassEntriesDlg::OnInitDialog()
{
    const BOOL result = CTempIndexRecordsDlg::OnInitDialog();
    // The base call may have left no window, and GetDlgItem needs one; without a caption control
    // the caption is skipped.
    if (m_hWnd && GetDlgItem(IDC_CLASS_ENTRIES_CAPTION)) {
        CString caption;
        caption.Format("%s, %s", LPCTSTR(m_show.GetDescription()), LPCTSTR(m_class.GetDescription()));
        SetDlgItemText(IDC_CLASS_ENTRIES_CAPTION, caption);
    }
    return result;
}
