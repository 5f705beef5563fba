#pragma once
// CImportSummaryDlg: "Import Summary", the summary of an import run that names import records, links
// or values: its message (the counts) above a read-only list that scrolls and names every one of them,
// with Copy, which puts the message and the list on the clipboard, and Save..., which writes them to a
// text file in UTF-8, so that the user can find them all later.

#include "interchange/import/gui/ImportSummaryLines.h"
#include "ui/dialogs/MyDialog.h"

#include <string>

class CImportSummaryDlg : public CMyDialog
{
public:
    // The texts in UTF-8, the names as the file wrote them. The window shows and copies the caller's
    // texts, which must outlive it: a list may be many megabytes.
    CImportSummaryDlg(CWnd* parent, const std::string& message, const std::string& list);

    BOOL OnInitDialog() override;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnCopy();
    // Asks for the file's name; a file that could not be written is told of and the window stays.
    void OnSave();
    DECLARE_MESSAGE_MAP()

private:
    const std::string& m_message;
    const std::string& m_list;
    CImportSummaryLines m_lines;
};

// What Copy and Save give: the message, a blank line and the list, each line ending in a line feed.
std::string GetImportSummaryFileText(const std::string& message, const std::string& list);
// Writes the text to the file at path, whole or not at all; a failure is told to the user, FALSE.
BOOL SaveImportSummary(LPCTSTR path, const std::string& text);
