#include "store/registers/ConfigListType.h"

#include "platform/base/Archive.h"
#include "platform/base/Array.h"
#include "ui/values/PackedText.h"

IMPLEMENT_DYNAMIC(CConfigListType, CObject)

void CConfigListType::RemoveAll()
{
    m_items.RemoveAll();
    m_pictures.RemoveAll();
}

void CConfigListType::SetItem(LPCTSTR name, LPCTSTR text, int picture)
{
    m_items.SetAt(name, text);
    m_pictures.SetAt(name, picture);
}

void CConfigListType::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(0);
        ar << kLayoutVersion;
        m_pictures.Serialize(ar);
        ar.WriteCount(DWORD(m_items.GetCount()));
        for (POSITION pos = m_items.GetStartPosition(); pos;) {
            CString name, text;
            m_items.GetNextAssoc(pos, name, text);
            ar << name << PackText(text);
        }
        return;
    }
    RemoveAll();
    try {
        Load(ar);
    } catch (...) {
        RemoveAll();
        throw;
    }
}

void CConfigListType::Load(CArchive& ar)
{
    CNamedStringMap legacy;
    legacy.Serialize(ar);
    if (!ar.m_bNewFormat) {
        for (POSITION pos = legacy.GetStartPosition(); pos;) {
            CString name, text;
            legacy.GetNextAssoc(pos, name, text);
            SetItem(name, text, kNoPicture);
        }
        return;
    }
    WORD version;
    ar >> version;
    m_pictures.Serialize(ar);
    if (version >= 1) {
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            CString name, packed;
            ar >> name >> packed;
            m_items.SetAt(name, UnpackText(packed));
        }
    } else {
        m_items = legacy;
    }
    Reconcile();
}

void CConfigListType::Reconcile()
{
    CStringArray dropped;
    for (POSITION pos = m_items.GetStartPosition(); pos;) {
        CString name, text;
        m_items.GetNextAssoc(pos, name, text);
        if (!m_pictures.PLookup(name)) dropped.Add(name);
    }
    for (POSITION pos = m_pictures.GetStartPosition(); pos;) {
        CString name;
        int picture;
        m_pictures.GetNextAssoc(pos, name, picture);
        if (!m_items.PLookup(name)) dropped.Add(name);
    }
    for (INT_PTR i = 0; i < dropped.GetSize(); ++i) {
        m_items.RemoveKey(dropped[i]);
        m_pictures.RemoveKey(dropped[i]);
    }
}
