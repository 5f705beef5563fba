#pragma once
// The Import Field dialog of an import layout's column: the starting column and width in a fixed-width
// layout, or the tag for importers that name their values by tag. The field types' own import dialogs
// derive from it and keep their settings in the options text.

#include "platform/base/String.h"
#include "ui/dialogs/MyDialog.h"

class CFieldItemDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CFieldItemDlg)
public:
    enum
    {
        kFixedWidth = 1, // the column and width are edited
        kTagMode = 2,    // the tag is edited in place of the column
    };
    // The longest line of a fixed-width import, and the limits of a column's start and width in it.
    static constexpr int kMaxLineLength = 2048;
    static constexpr int kMaxColumn = 2047;
    static constexpr int kMaxWidth = 1024;

    explicit CFieldItemDlg(UINT nIDTemplate, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    int m_nFlags = 0;
    int m_nColumn = 1;
    int m_nWidth = 1;
    CString m_strOptions;
    CString m_strTag;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
