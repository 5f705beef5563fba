#pragma once
// A pointer array that owns its elements: it deletes them, copies a list by cloning each element
// and compares two lists element by element. A slot may be empty (null).

#include "persist/ConfigObject.h"
#include "persist/PtrArrayEx.h"

class CObjectOwnerArray : public CPtrArrayEx
{
public:
    CObjectOwnerArray() = default;
    ~CObjectOwnerArray() override { DeleteAll(); }
    CObjectOwnerArray(const CObjectOwnerArray&) = delete;
    CObjectOwnerArray& operator=(const CObjectOwnerArray&) = delete;

    // Replaces the contents by clones of the other's elements; an empty slot, or an element that
    // cannot be cloned, gives an empty slot at the same position.
    void CloneFrom(const CObjectOwnerArray& other);
    // Deletes every element in index order, then empties the array.
    void DeleteAll();
    // TRUE when both have the same size and their elements are pairwise IsEqual. Two empty slots
    // are equal; an empty slot differs from a filled one.
    BOOL Compare(const CObjectOwnerArray& other) const;
    // The first slot holding exactly `element`, or -1.
    int Find(const CObject* element) const;
};
