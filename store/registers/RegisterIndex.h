#pragma once
// CRegisterIndex: what a register needs of the indexes it owns, so that the register can store them,
// read them back and keep their tag bits in step without depending on the index library, which stands
// on the register. The index library installs the maker of its indexes at start-up.

#include "platform/base/Object.h"
#include "platform/base/String.h"

class CRegister;

class CRegisterIndex : public CObject
{
    DECLARE_DYNAMIC(CRegisterIndex)
public:
    // The name the register finds the index by.
    virtual const CString& GetName() const = 0;
    // Record r has just been tagged or untagged in the register's tag set.
    virtual void OnTagChanged(int r, BOOL on) = 0;
    // The whole register has been read, the index with it: an index found damaged while it was read
    // can now be rebuilt from the records.
    virtual void OnRegisterLoaded() {}
};

// Makes an empty index of the register, ready to read itself from a file.
using CRegisterIndexMaker = CRegisterIndex* (*)(CRegister* pRegister);
