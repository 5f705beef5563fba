#pragma once
// Database > Database Properties (dialog 455): the database's name and a read-only summary of its
// file size and record counts; it edits nothing.

#include "ui/dialogs/MyDialog.h"

class CRegistersDocument;

class CDatabasePropertiesDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CDatabasePropertiesDlg)
public:
    explicit CDatabasePropertiesDlg(const CRegistersDocument& document, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    const CRegistersDocument& m_document;
};
