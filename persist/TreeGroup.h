#pragma once
// A small tree of named groups and leaves that stores itself recursively. Both classes are created
// by name when a stored class reference names them.
//
// Stored forms. A leaf: byte 1, the two values as dwords, the text, the byte block. A group: byte
// 1, the name, the number of children as a word, then per child a kind word (0 a leaf, any other a
// group) and the child's own stored form.

#include "persist/ByteBlock.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

class CTreeLeaf : public CObject
{
    DECLARE_SERIAL(CTreeLeaf)
public:
    CTreeLeaf() = default;
    // Frees the bytes and sets every field to 0 or empty.
    void Reset();
    void Serialize(CArchive& ar) override;

    CByteBlock m_data;
    LONG m_nFirst = 0;
    LONG m_nSecond = 0;
    CString m_strText;
    DWORD m_nUserValue = 0; // not stored
};

class CTreeGroup : public CObject
{
    DECLARE_SERIAL(CTreeGroup)
public:
    // A word holds the number of children.
    static constexpr int maxChildren = 0xFFFF;
    // Groups nest at most this deep (the outermost group is level 1), so that a damaged or crafted
    // file cannot exhaust the stack.
    static constexpr int maxDepth = 256;

    CTreeGroup() = default;
    // Deletes every child and empties the name.
    void Reset();
    // Loading: a child that fails deletes every child read so far and passes its exception on.
    // Storing refuses, with the archive's generic exception, a group of more than maxChildren
    // children, a tree deeper than maxDepth and a child that is neither a leaf nor a group.
    void Serialize(CArchive& ar) override;

    CObjectOwnerArray m_children;
    CString m_strName;

private:
    void SerializeAt(CArchive& ar, int depth);
};
