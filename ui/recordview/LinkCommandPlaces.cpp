#include "ui/recordview/LinkCommandPlaces.h"

#include "store/document/RecordPosition.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordListIndex.h"
#include "store/registers/Register.h"
#include "ui/recordview/RecordViewPlaces.h"

namespace {

// The record list in front: its register number and its index's name; FALSE without one.
BOOL PlaceInFront(CRecordViewPlaces* pPlaces, CRecordPosition& place)
{
    return pPlaces && pPlaces->GetCurrentPlace(place);
}

} // namespace

CRecordViewLinkHost::CRecordViewLinkHost(CRegistersDocument& doc, CRecordViewPlaces* pPlaces, CWnd* pParent)
    : m_doc(doc), m_pPlaces(pPlaces), m_pParent(pParent), m_pPrevious(GetLinkCommandHost())
{
    SetLinkCommandHost(this);
}

CRecordViewLinkHost::~CRecordViewLinkHost()
{
    SetLinkCommandHost(m_pPrevious);
}

CRegister* CRecordViewLinkHost::GetShownRegister()
{
    CRecordPosition place;
    return PlaceInFront(m_pPlaces, place) ? m_doc.GetRegister(place.m_nRegister) : nullptr;
}

CRecordIndex* CRecordViewLinkHost::GetActiveIndex()
{
    CRecordPosition place;
    if (!PlaceInFront(m_pPlaces, place)) return nullptr;
    CRegister* reg = m_doc.GetRegister(place.m_nRegister);
    return reg ? FindRecordIndex(*reg, place.m_strIndexName) : nullptr;
}

void CRecordViewLinkHost::MakeCurrentRecord(int r)
{
    CRecordPosition place;
    if (PlaceInFront(m_pPlaces, place)) m_pPlaces->GoToRecord(place.m_nRegister, place.m_strIndexName, r);
}

void CRecordViewLinkHost::GoToRecord(CRegister& reg, int r)
{
    if (m_pPlaces) m_pPlaces->GoToRecord(reg.GetTypeIndex(), nullptr, r);
}
