#pragma once
// COutputFieldChooser: the lists of a layout dialog that say which fields a layout outputs and in
// which order. The record type's output names are offered on the left; one or two lists of chosen
// entries on the right hold CCustomFieldItem objects (or a class derived from it) that the user may
// customise on the way in and afterwards through the lists' "Edit..." buttons. The dialog hands the
// layout's stored entry texts in before the exchange and takes them back after it.

#include "persist/ObjectOwnerArray.h"
#include "platform/base/Array.h"
#include "ui/controls/gui/FieldChooser.h"

#include <memory>

class CCustomFieldItem;
class CDataExchange;
class CNamedStringMap;
class CRegister;
struct CRuntimeClass;
class CWnd;

class COutputFieldChooser
{
public:
    COutputFieldChooser();
    virtual ~COutputFieldChooser();
    COutputFieldChooser(const COutputFieldChooser&) = delete;
    COutputFieldChooser& operator=(const COutputFieldChooser&) = delete;

    // Before the dialog's base initialisation: takes the dialog and notes which of the optional
    // controls (Up, Down, the second list and the Edit buttons) its template has.
    void Attach(CWnd* dialog);
    // After the base initialisation: the buttons and double clicks given their actions.
    void SubclassControls();
    // Binds the controls, then fills the lists from the chosen texts or, saving, writes them back;
    // with `required` an empty list that may not be empty fails the exchange.
    void DoDataExchange(CDataExchange* pDX, BOOL required);

    // Set by the dialog before it opens.
    CRegister* m_pRegister = nullptr;
    CRuntimeClass* m_pEntryClass;
    BOOL m_bSecondList = FALSE;
    BOOL m_bList1MayBeEmpty = FALSE;
    BOOL m_bList2MayBeEmpty = TRUE;
    // The names of the chosen lists in the message about an empty list.
    CString m_strList1Name;
    CString m_strList2Name;

    // The stored texts of the entries of the two chosen lists.
    CStringArray m_chosen1;
    CStringArray m_chosen2;

    CFieldChooser m_chooser;
    CMyButton m_btnEdit;
    CMyButton m_btnEdit2;

protected:
    // Edits an entry of chosen list 1 or 2 over the dialog; TRUE when confirmed. A dialog whose lists
    // need entries edited apart (report columns and groups) answers this itself.
    virtual BOOL EditEntry(CCustomFieldItem& entry, int list, CWnd* parent);

private:
    class CCommand;
    friend class CCommand;

    CMyListBox& ChosenList(int list) { return list == 1 ? m_chooser.m_listIncl : m_chooser.m_listIncl2; }
    BOOL HasEdit(int list) const { return list == 1 ? m_bHasEdit : m_bHasEdit2; }
    CString ChosenText(const CCustomFieldItem& entry, int list) const;
    CCustomFieldItem* NewEntry() const;
    void Load();
    // Fails the exchange, after telling the user, at a list that may not be empty and is.
    void Save(CDataExchange* pDX, BOOL required);
    void LoadChosen(int list, CNamedStringMap& offered);

    DWORD Add(int list, CCustomFieldItem& entry);
    DWORD Remove(int list, CCustomFieldItem& entry);
    DWORD Edit(int list, int row, CCustomFieldItem& entry);
    void Insert(CMyListBox& list, int row, LPCTSTR text, CCustomFieldItem& entry);
    void Forget(CCustomFieldItem& entry);
    void UpdateButtons();

    CWnd* m_pDialog = nullptr;
    BOOL m_bHasUpDown = FALSE;
    BOOL m_bHasUpDown2 = FALSE;
    BOOL m_bHasEdit = FALSE;
    BOOL m_bHasEdit2 = FALSE;
    CObjectOwnerArray m_entries;
    std::unique_ptr<CCommand> m_add1, m_remove1, m_edit1, m_add2, m_remove2, m_edit2;
};

// The text of the available entry of custom text.
inline constexpr const char* kCustomFieldEntryText = "ENTER CUSTOM FIELD TEXT";
