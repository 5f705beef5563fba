#pragma once
// The base of the objects that are copied and compared through one interface (configuration items,
// form boxes, field values, index columns ...); the owning pointer array copies and compares whole
// lists of them through these two operations.

#include "platform/base/Object.h"

class CConfigObject : public CObject
{
    DECLARE_DYNAMIC(CConfigObject)
public:
    CConfigObject() = default;
    ~CConfigObject() override = default;

    // A new object of the same class with the same contents, owned by the caller; none from a
    // class that does not supply it (the owning array then holds an empty slot).
    virtual CConfigObject* Clone() const { return nullptr; }
    // TRUE when `other`, an object of the same class, has the same contents. The base knows no
    // contents, so it is FALSE even for the object itself.
    virtual BOOL IsEqual(const CConfigObject* other) const { return FALSE; }
};
