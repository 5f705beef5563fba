#pragma once
// Class Info: one class's information (name, type, numbers, sex, sponsor and the two judges), which
// the caller puts in before the modal run and reads back after OK. An empty name is refused.

#include "records/shows/ClassInfo.h"
#include "records/shows/gui/CustomiseListCommand.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/entry/RecordEntryDlg.h"
#include "ui/entry/RecordSelector.h"

class CNamedItemType;
class CRegister;

class CClassInfoDlg : public CRecordDlg
{
    DECLARE_DYNAMIC(CClassInfoDlg)
public:
    // The judges are picked from `contacts`; the type box offers the names of `classTypes` (may be
    // null), whose changes are marked in the holder `listContext` names.
    CClassInfoDlg(CWnd* pParent, CRegister* contacts, CNamedItemType* classTypes, LPARAM listContext);

    BOOL OnInitDialog() override;
    // "Class Types...": the list's Configure dialog with the typed type chosen; after a change the type
    // box offers the list anew with the name the dialog returned.
    void ConfigureClassTypes();

    CClassInfo m_info;
    CRecordSelector m_judge;
    CRecordSelector m_bobJudge;
    CMyComboBox m_type;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClassTypes();
    // "Class Types..." is enabled unless a command filter says otherwise.
    void OnUpdateClassTypes(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void FillTypes();
    CCustomiseListCommand MakeClassTypesCommand();

    CRegister* m_pContacts;
    CNamedItemType* m_pClassTypes;
    LPARAM m_listContext;
};
