#pragma once
// An import through a text-file layout as Import Records From Text File runs it, in automatic mode: of
// the file its options name, or of the text given as the clipboard's.

#include "interchange/import/ImportSession.h"
#include "interchange/textimport/TextFileImport.h"

class CTextFileTestImporter : public CImportSession
{
public:
    CTextFileTestImporter(CRegistersDocument& document, int recordType, LPCTSTR layout = "",
                          LPCTSTR fileName = "")
        : CImportSession(document, m_options, recordType)
    {
        m_bAutomaticMode = TRUE;
        m_options.m_strLayout = layout;
        m_options.m_strFileName = fileName;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR fileName) override
    {
        return m_source.Open(*GetRegister(), m_options.m_strLayout, fileName, m_strClipboard);
    }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override
    {
        int cancel = 0;
        BOOL failed = FALSE;
        if (m_source.ReadRecord(*this, cancel, failed)) return TRUE;
        error = cancel != 0 || failed;
        return FALSE;
    }

    CTextFileImportOptions m_options;
    CString m_strClipboard;
    CTextFileSource m_source;
};
