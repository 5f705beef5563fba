#pragma once
// Test helper: the field dialog layer, installed for as long as the object lives, for tests of what the
// values draw into list cells. It shows no dialog; a test records the cells in its own DrawCellText.

#include "store/schema/FieldEditors.h"

class CCellDrawingDialogs : public CFieldDialogs
{
public:
    CCellDrawingDialogs() { SetFieldDialogs(this); }
    ~CCellDrawingDialogs() override { SetFieldDialogs(nullptr); }
    CCellDrawingDialogs(const CCellDrawingDialogs&) = delete;
    CCellDrawingDialogs& operator=(const CCellDrawingDialogs&) = delete;

    BOOL EditValue(CFieldType&, const CRecordSchema&, CWnd*) override { return FALSE; }
    CFieldItemDlg* CreateFormatDialog(const CFieldType&, const CRecordSchema&, CWnd*) override
    {
        return nullptr;
    }
    CFieldMatchEditor* CreateMatchEditor(const CFieldCondition&, const CRecordSchema&) override
    {
        return nullptr;
    }
    CFieldReplaceEditor* CreateReplaceEditor(const CFieldReplace&, const CRecordSchema&, BOOL) override
    {
        return nullptr;
    }
    BOOL EditOrder(CFieldItem&, const CRecordSchema&, CWnd*) override { return FALSE; }
    void DrawCellImage(CDC*, const RECT&, int, COLORREF) override {}
};
