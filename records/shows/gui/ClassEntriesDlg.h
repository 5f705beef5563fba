#pragma once
// Class Entries: the entries (show records) of one class of one show, in a temporary index that lives
// as long as the dialog, with Add, Duplicate, Update and Delete. The entries open with the show and
// class fields fixed; a new one starts with the show's and the class's values.

#include "records/shows/ClassInfo.h"
#include "records/shows/ShowInfo.h"
#include "ui/entry/LinkedRecordsDlg.h"

class CClassEntriesDlg : public CTempIndexRecordsDlg
{
    DECLARE_DYNAMIC(CClassEntriesDlg)
public:
    // The name of the temporary index, which the register holds while the dialog is open.
    static constexpr LPCTSTR kIndexName = "s-a-classents";

    CClassEntriesDlg(CWnd* pParent, CRegister& shows, const CShowInfo& show, const CClassInfo& classInfo);

    // The list, then the caption line: the show's description and the class's.
    BOOL OnInitDialog() override;

    const CShowInfo m_show;
    const CClassInfo m_class;

protected:
    // The records of the show and class, by placing, from the register's list of every show record.
    CRecordIndex* BuildIndex(CRecordIndex*& pSource) override;
};
