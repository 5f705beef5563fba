/*
 * Elements are held as plain CObject pointers, and cloning and comparing reach them through a cast
 * to CConfigObject. An element of another class therefore becomes an empty slot in a copy and
 * makes two lists unequal, while deleting and finding need no cast.
 */
#include "persist/ObjectOwnerArray.h"

namespace {

const CConfigObject* AsConfigObject(const CObject* element)
{
    return dynamic_cast<const CConfigObject*>(element);
}

} // namespace

void CObjectOwnerArray::CloneFrom(const CObjectOwnerArray& other)
{
    // Copying onto itself would delete the elements it is about to clone.
    if (&other == this) return;
    DeleteAll();
    SetSize(other.GetSize());
    for (INT_PTR i = 0; i < other.GetSize(); ++i) {
        const CConfigObject* element = AsConfigObject(other[i]);
        m_data[size_t(i)] = element ? element->Clone() : nullptr;
    }
}

void CObjectOwnerArray::DeleteAll()
{
    for (CObject*& element : m_data) {
        delete element;
        // Cleared at once, so that no slot points to a deleted element while the rest are being
        // destroyed.
        element = nullptr;
    }
    SetSize(0);
}

BOOL CObjectOwnerArray::Compare(const CObjectOwnerArray& other) const
{
    if (GetSize() != other.GetSize()) return FALSE;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const CObject* mine = (*this)[i];
        const CObject* theirs = other[i];
        if (!mine || !theirs) {
            // At least one is null here, so the pointers are equal only when both slots are empty.
            if (mine != theirs) return FALSE;
            continue;
        }
        const CConfigObject* element = AsConfigObject(mine);
        const CConfigObject* otherElement = AsConfigObject(theirs);
        if (!element || !otherElement || !element->IsEqual(otherElement)) return FALSE;
    }
    return TRUE;
}

int CObjectOwnerArray::Find(const CObject* element) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if ((*this)[i] == element) return int(i);
    }
    return -1;
}
