#include "forms/model/FormBox.h"

#include "persist/CommaText.h"
#include "resources/form_model.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"

IMPLEMENT_DYNAMIC(CFormBox, CConfigObject)
IMPLEMENT_DYNAMIC(CTextAreaBox, CFormBox)

CString CFormBox::GetPropertiesCaptionFormat() const
{
    CString format;
    format.LoadString(IDS_BOX_PROPERTIES_CAPTION);
    return format;
}

void CFormBox::CopyBase(const CFormBox& other)
{
    if (&other != this) m_geometry.Assign(other.m_geometry);
    m_layoutKnown = other.m_layoutKnown;
    m_layoutRect = other.m_layoutRect;
    m_layoutX = other.m_layoutX;
    m_layoutY = other.m_layoutY;
    m_layoutWidth = other.m_layoutWidth;
    m_layoutHeight = other.m_layoutHeight;
    m_layoutXRes = other.m_layoutXRes;
    m_layoutYRes = other.m_layoutYRes;
    m_frameInsets = other.m_frameInsets;
}

void CFormBox::ResetBase()
{
    m_geometry.Reset();
    ClearLayout();
    m_designState[0] = m_designState[1] = 0;
}

void CFormBox::ClearLayout()
{
    m_layoutKnown = 0;
    m_layoutX = m_layoutY = m_layoutWidth = m_layoutHeight = 0;
    m_layoutXRes = m_layoutYRes = 0;
    m_layoutRect = CRect();
    m_frameInsets = CRect();
}

BOOL CFormBox::ReadBoxItems(LPCTSTR text, LPCTSTR version, int count, CStringArray& items)
{
    if (!DecodeStringList(text, items) || items.GetSize() != count || items[0] != version) return FALSE;
    return m_geometry.ReadText(items[1]);
}

CString CFormBox::WriteBoxItems(LPCTSTR version, std::initializer_list<CString> ownItems) const
{
    CStringArray items;
    items.Add(version);
    items.Add(m_geometry.WriteText());
    for (const CString& item : ownItems)
        items.Add(item);
    return EncodeStringList(items);
}

void CTextAreaBox::Reset()
{
    CFormBox::Reset();
    m_areaLayout.Clear();
}

void CTextAreaBox::ResetLayout()
{
    ClearLayout();
    m_areaLayout.DeleteLayouts();
}

void CTextAreaBox::PrepareForRecord(CRegister* reg, int record)
{
    CTextAreas areas;
    BuildAreas(areas);
    ResolveAreaTexts(reg, record, areas);
}

CSize CTextAreaBox::LayoutContents(LPARAM context, const CDocForm&, CLayoutDevice& device, int contentWidth,
                                   int contentHeight, int roomOnPage, int printableHeight)
{
    CTextAreas areas;
    BuildAreas(areas);
    return MeasureAreas(reinterpret_cast<CRegister*>(context), device, contentWidth, contentHeight,
                        roomOnPage, printableHeight, areas, GetAreaLayoutFlags(), FALSE);
}

void CTextAreaBox::ResolveAreaTexts(CRegister* reg, int record, const CTextAreas& areas)
{
    m_areaLayout.ResolveTexts(areas, reg, record, "", "");
}

CSize CTextAreaBox::MeasureAreas(CRegister* reg, CLayoutDevice& device, int width, int heightLimit,
                                 int spaceLeft, int pageHeight, const CTextAreas& areas, int flags,
                                 BOOL fixedHeight)
{
    return m_areaLayout.Layout(GetRegisterTextStyles(reg), areas, device, width, heightLimit, spaceLeft,
                               pageHeight, flags, fixedHeight);
}

const CNamedStringMap* GetRegisterTextStyles(const CRegister* reg)
{
    const auto* document = reg ? dynamic_cast<const CRegistersDocument*>(reg->GetTransactionHost()) : nullptr;
    CDocumentCollection* styles =
        document ? document->GetOwnItemType(CDocumentCollection::kTextStyles) : nullptr;
    return styles ? styles->GetItemTexts() : nullptr;
}

BOOL CKeptBoxText::Read(LPCTSTR text, CBoxGeometry& geometry)
{
    Reset();
    m_ownItems.RemoveAll();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() < 2 || !geometry.ReadText(items[1])) return FALSE;
    m_text = text;
    m_readGeometry = geometry;
    m_version = items[0];
    for (INT_PTR i = 2; i < items.GetSize(); ++i)
        m_ownItems.Add(items[i]);
    return TRUE;
}

void CKeptBoxText::SetNewItems(const CStringArray& items)
{
    m_newItems.Copy(items);
    Reset();
}

void CKeptBoxText::Reset()
{
    m_text.Empty();
    m_readGeometry = CBoxGeometry();
    m_version = m_newVersion;
    m_ownItems.Copy(m_newItems);
}

CString CKeptBoxText::Write(const CBoxGeometry& geometry) const
{
    if (!m_text.IsEmpty() && geometry.IsEqual(m_readGeometry)) return m_text;
    CStringArray items;
    items.Add(m_version);
    items.Add(geometry.WriteText());
    for (INT_PTR i = 0; i < m_ownItems.GetSize(); ++i)
        items.Add(m_ownItems[i]);
    return EncodeStringList(items);
}

BOOL CKeptBoxText::IsEqual(const CKeptBoxText& other) const
{
    if (m_version != other.m_version || m_ownItems.GetSize() != other.m_ownItems.GetSize()) return FALSE;
    for (INT_PTR i = 0; i < m_ownItems.GetSize(); ++i)
        if (m_ownItems[i] != other.m_ownItems[i]) return FALSE;
    return TRUE;
}
