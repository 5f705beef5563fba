/*
 * Holds one layout field as four strings, packs them into a single text and back, and derives what
 * lists, headings and output show. ToText and FromText are a pair, and FromText also accepts the
 * older three-part form. Where no custom label is set, the heading comes from
 * GetDefaultFieldLabel, which asks the register first and its schema second. Editing goes through
 * one function pointer shared by all items.
 */
#include "store/registers/CustomFieldItem.h"

#include "persist/CommaText.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

IMPLEMENT_DYNCREATE(CCustomFieldItem, CConfigObject)

namespace {

constexpr LPCTSTR kNoLabel = "Custom";

CustomFieldEditor g_editor = nullptr;

bool ArraysEqual(const CStringArray& a, const CStringArray& b)
{
    if (a.GetSize() != b.GetSize()) return false;
    for (INT_PTR n = 0; n < a.GetSize(); ++n) {
        if (a[n] != b[n]) return false;
    }
    return true;
}

} // namespace

CConfigObject* CCustomFieldItem::Clone() const
{
    return new CCustomFieldItem(*this);
}

BOOL CCustomFieldItem::IsEqual(const CConfigObject* other) const
{
    // The cast gives null for a null pointer or an object of an unrelated class, so both compare
    // as unequal.
    const auto* item = dynamic_cast<const CCustomFieldItem*>(other);
    return item && m_strName == item->m_strName && ArraysEqual(m_options, item->m_options) &&
           m_strLabel == item->m_strLabel && m_strOutput == item->m_strOutput;
}

void CCustomFieldItem::Reset()
{
    m_strName.Empty();
    m_options.RemoveAll();
    m_strLabel.Empty();
    m_strOutput.Empty();
}

CString CCustomFieldItem::ToText() const
{
    CStringArray list;
    list.Add("b");
    list.Add(m_strName);
    // The arguments are packed on their own first, so that any number of them fills one place in
    // the outer list; FromText therefore decodes twice.
    list.Add(EncodeStringList(m_options));
    list.Add(m_strLabel);
    list.Add(m_strOutput);
    return EncodeStringList(list);
}

BOOL CCustomFieldItem::FromText(LPCTSTR text)
{
    // Resetting first means a version "a" text, which has no label or output string, leaves both
    // empty.
    Reset();
    CStringArray list;
    if (!text || !DecodeStringList(text, list)) return FALSE;
    const BOOL versionA = list.GetSize() == 3 && list[0] == "a";
    const BOOL versionB = list.GetSize() == 5 && list[0] == "b";
    if (!versionA && !versionB) return FALSE;
    // The name is stored only after the arguments decode, so clearing them here is enough to leave
    // the item empty.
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

CString CCustomFieldItem::GetAvailableText(const CRegister& reg) const
{
    return GetDefaultFieldLabel(m_strName, reg);
}

CString CCustomFieldItem::GetChosenText(const CRegister& reg) const
{
    CString text = GetDefaultFieldLabel(m_strName, reg);
    if (!m_strLabel.IsEmpty()) text += " ('" + m_strLabel + "')";
    return text;
}

BOOL CCustomFieldItem::Edit(CRegister& reg, CWnd* parent)
{
    return g_editor && g_editor(*this, reg, parent);
}

CString CCustomFieldItem::GetFieldSpec() const
{
    CString spec = m_strName;
    for (INT_PTR n = 0; n < m_options.GetSize(); ++n)
        spec += "," + m_options[n];
    return spec;
}

CString CCustomFieldItem::GetOutputMarkup() const
{
    if (m_strName.IsEmpty()) return m_strOutput;
    return "<" + GetFieldSpec() + ">";
}

CString CCustomFieldItem::GetHeading(const CRegister& reg) const
{
    if (!m_strLabel.IsEmpty()) return m_strLabel;
    return GetDefaultFieldLabel(m_strName, reg);
}

CString GetDefaultFieldLabel(LPCTSTR name, const CRegister& reg)
{
    if (!name || !*name) return kNoLabel;
    // An id of 0 means that the register has no field with this key, and the search moves on to
    // the schema's names.
    if (const int fieldId = reg.FindFieldByKey(name)) {
        CString heading;
        SubstituteTerms(reg.GetFieldColumnLabel(fieldId), heading);
        return heading;
    }
    const CRecordSchema* schema = reg.GetSchema();
    // PLookup gives null for a name the map lacks, so a missing schema and a missing name both end
    // at "Custom".
    if (const CString* label = schema ? schema->m_names.PLookup(name) : nullptr) return *label;
    return kNoLabel;
}

void InstallCustomFieldEditor(CustomFieldEditor editor)
{
    g_editor = editor;
}
