#pragma once
// CTextConfigItem: a configuration item that is its text, for tests of the lists and form types that
// hold items without caring what an item draws or edits.

#include "persist/ConfigItem.h"

class CTextConfigItem : public CConfigItem
{
public:
    void Reset() override { m_text.Empty(); }
    CString ToText() const override { return m_text; }
    BOOL FromText(LPCTSTR text) override
    {
        m_text = text;
        return TRUE;
    }
    CString GetDescription() const override { return CString(); }
    BOOL Edit(CWnd*, LPCTSTR, BOOL, LPARAM, LPARAM) override { return TRUE; }

    CString m_text;
};
