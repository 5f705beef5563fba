/*
 * Holds one tax code and its rate, and converts them to and from a three-entry text list: version,
 * code, rate. Reset runs before each load, so a text refused early leaves the defaults. The
 * properties window is reached through a static editor pointer.
 */
#include "store/namedlists/VatCodeItem.h"

#include "persist/CommaText.h"

#include <memory>

IMPLEMENT_DYNCREATE(CVatCodeItem, CConfigItem)

namespace {

constexpr const char* kVatItemVersion = "a";
constexpr INT_PTR kVatItemEntries = 3;

VatCodeEditor g_vatCodeEditor = nullptr;

} // namespace

void SetVatCodeEditor(VatCodeEditor editor)
{
    g_vatCodeEditor = editor;
}

CVatCodeItem::CVatCodeItem()
{
    m_nPictureKind = kVatCodePicture;
}

CConfigObject* CVatCodeItem::Clone() const
{
    auto copy = std::make_unique<CVatCodeItem>();
    copy->m_nPictureKind = m_nPictureKind;
    copy->m_strCode = m_strCode;
    copy->m_rate = m_rate;
    return copy.release();
}

BOOL CVatCodeItem::IsEqual(const CConfigObject* other) const
{
    const auto* item = dynamic_cast<const CVatCodeItem*>(other);
    // The rates are compared by value through Compare, the codes by their exact text.
    return item && item->m_nPictureKind == m_nPictureKind && item->m_rate.Compare(m_rate) == 0 &&
           item->m_strCode == m_strCode;
}

void CVatCodeItem::Reset()
{
    m_strCode.Empty();
    m_rate = CFixedDecimal();
    m_nPictureKind = kVatCodePicture;
}

CString CVatCodeItem::ToText() const
{
    CStringArray list;
    list.Add(kVatItemVersion);
    list.Add(m_strCode);
    list.Add(m_rate.FormatPercent());
    return EncodeStringList(list);
}

BOOL CVatCodeItem::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    // The count is tested before list[0] is read, so a shorter list is refused without indexing
    // past its end.
    if (!DecodeStringList(text, list) || list.GetSize() != kVatItemEntries || list[0] != kVatItemVersion)
        return FALSE;
    m_strCode = list[1];
    // The code is already set when the rate is read, so an unreadable rate returns FALSE with the
    // item partly loaded. Callers that go on using it must call Reset first, as the list's
    // AddDefaults does.
    return m_rate.Parse(list[2]);
}

CString CVatCodeItem::GetDescription() const
{
    return m_strCode + " (" + m_rate.FormatPercent() + ")";
}

BOOL CVatCodeItem::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM, LPARAM)
{
    return g_vatCodeEditor && g_vatCodeEditor(*this, parent, caption);
}
