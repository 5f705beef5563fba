#pragma once
// Test helper: a document of one text, stored as an archive string, that counts the New roads run on
// it and the times its contents are deleted.

#include "platform/base/Archive.h"
#include "platform/base/Document.h"

class CTextDocument : public CDocument
{
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_strText;
        else
            ar >> m_strText;
    }
    BOOL OnNewDocument() override
    {
        ++m_nNews;
        return CDocument::OnNewDocument();
    }
    void DeleteContents() override
    {
        m_strText.Empty();
        ++m_nDeletes;
    }

    CString m_strText;
    int m_nNews = 0;
    int m_nDeletes = 0;
};
