#include "forms/text/TextForm.h"

#include "persist/CommaText.h"

IMPLEMENT_DYNCREATE(CTextForm, CFormListItem)

namespace {

TextFormPropertiesEditor g_propertiesEditor = nullptr;

} // namespace

void SetTextFormPropertiesEditor(TextFormPropertiesEditor editor)
{
    g_propertiesEditor = editor;
}

void CTextForm::Assign(const CTextForm& other)
{
    m_nPictureKind = other.m_nPictureKind;
    m_options = other.m_options;
    m_strText = other.m_strText;
}

void CTextForm::Clear()
{
    m_options.Reset();
    m_strText.Empty();
}

CConfigObject* CTextForm::Clone() const
{
    auto* copy = new CTextForm;
    copy->Assign(*this);
    return copy;
}

BOOL CTextForm::IsEqual(const CConfigObject* other) const
{
    const auto* form = dynamic_cast<const CTextForm*>(other);
    return form && form->m_nPictureKind == m_nPictureKind && form->m_options == m_options &&
           form->m_strText == m_strText;
}

CString CTextForm::ToText() const
{
    CStringArray items;
    items.Add("a");
    items.Add(WriteBaseText());
    items.Add(m_options.WriteText());
    items.Add(m_strText);
    return EncodeStringList(items);
}

BOOL CTextForm::FromText(LPCTSTR text)
{
    Clear();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() != 4 || items[0] != "a") return FALSE;
    if (!ReadBaseText(items[1]) || !m_options.ReadText(items[2])) return FALSE;
    m_strText = items[3];
    return TRUE;
}

BOOL CTextForm::EditSettings(CWnd* parent, LPCTSTR text, LPARAM, BOOL, int)
{
    if (!g_propertiesEditor) return FALSE;
    CTextForm working;
    working.Assign(*this);
    if (!g_propertiesEditor(working, parent, text)) return FALSE;
    Assign(working);
    return TRUE;
}
