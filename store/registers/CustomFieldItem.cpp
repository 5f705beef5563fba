#include "store/registers/CustomFieldItem.h"

#include "persist/CommaText.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

BOOL CCustomFieldItem::FromText(LPCTSTR text)
{
    m_strName.Empty();
    m_options.RemoveAll();
    m_strLabel.Empty();
    m_strOutput.Empty();
    CStringArray list;
    if (!text || !DecodeStringList(text, list)) return FALSE;
    const BOOL versionA = list.GetSize() == 3 && list[0] == "a";
    const BOOL versionB = list.GetSize() == 5 && list[0] == "b";
    if (!versionA && !versionB) return FALSE;
    if (!DecodeStringList(list[2], m_options)) {
        m_options.RemoveAll();
        return FALSE;
    }
    m_strName = list[1];
    if (versionB) {
        m_strLabel = list[3];
        m_strOutput = list[4];
    }
    return TRUE;
}

CString CCustomFieldItem::GetReferenceText() const
{
    if (m_strName.IsEmpty()) return m_strOutput;
    CString reference = "<" + m_strName;
    for (INT_PTR n = 0; n < m_options.GetSize(); ++n)
        reference += "," + m_options[n];
    return reference + ">";
}

CString CCustomFieldItem::GetHeading(const CRegister& reg) const
{
    if (!m_strLabel.IsEmpty()) return m_strLabel;
    const int fieldId = m_strName.IsEmpty() ? 0 : reg.FindFieldByKey(m_strName);
    if (fieldId == 0) return "Custom";
    CString heading;
    SubstituteTerms(reg.GetFieldColumnLabel(fieldId), heading);
    return heading;
}
