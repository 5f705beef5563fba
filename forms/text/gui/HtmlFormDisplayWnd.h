#pragma once
// CHtmlFormDisplayWnd: the HTML form view's display window. It shows the HTML text an HTML form produces
// for the current record, line by line in the "HTML Form" style on the text form window's page; its
// lines are what Copy To Clipboard, Save As and HTML Preview take.

#include "forms/model/HtmlFormTemplate.h"
#include "forms/text/gui/TextFormWnd.h"

// The stored text of the HTML form of the name: the register's own, else the record type's stock form
// or template of that name; empty when none has one.
CString FindHtmlFormText(CRegister& reg, LPCTSTR name);

class CHtmlFormDisplayWnd : public CTextFormWnd
{
public:
    // The Save As dialog on the HTML and text file types, then the page written (the lines as they stand
    // when saved as text); the chosen path is kept for the record type. FALSE when cancelled or not
    // written (the writer said why).
    BOOL SaveAs(CWnd* owner) override;
    // The lines written as a page (MakeHtmlPageFileLines) to the file, of the file type given for its
    // error messages; FALSE when not written (the writer said why).
    BOOL SavePage(LPCTSTR path, int fileType) const;
    // The page written to the preview file in the process's private temporary folder and that file
    // opened by the desktop; FALSE when it could not be written or opened.
    BOOL Preview() const;
    // Where Preview writes.
    static CString GetPreviewPath();

protected:
    CString FindNamedFormText(CRegister& reg, LPCTSTR name) const override
    {
        return FindHtmlFormText(reg, name);
    }
    BOOL ProduceLines(CRegister& reg, int record, LPCTSTR stored, CString& title,
                      CStringArray& lines) override;
    LPCTSTR GetStyleName() const override { return "HTML Form"; }

private:
    CHtmlFormTemplate m_form;
};
