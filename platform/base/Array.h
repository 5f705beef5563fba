/*
 * Wraps a std::vector behind signed indexes, so sizes and positions can be compared and counted
 * down without unsigned wrap-around. Indexed access goes through Checked, while the inserting
 * methods and SetAtGrow first enlarge the array when the position lies past its end. Growth in Add
 * follows m_nGrowBy, which SetSize sets. Any call that adds, removes or resizes can invalidate
 * iterators, references and the GetData pointer, as with the vector itself. The named classes at
 * the end fix the element type and the way arguments are passed.
 */
#pragma once
// The framework's array family: a growable array of values with the Windows-style interface.
// Out-of-range access is a programming error and is caught by assertions in debug builds.

#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <cassert>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
public:
    CArray() = default;
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;

    INT_PTR GetSize() const { return INT_PTR(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    // An empty array gives -1, so a loop running up to this bound makes no pass.
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // New elements are value-initialised (0 for numbers and pointers).
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        // The default of -1 leaves an earlier growth step in force.
        if (growBy > 0) m_nGrowBy = growBy;
        m_data.resize(size_t(newSize > 0 ? newSize : 0));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR i) const { return m_data[Checked(i)]; }
    TYPE& ElementAt(INT_PTR i) { return m_data[Checked(i)]; }
    void SetAt(INT_PTR i, ARG_TYPE value) { m_data[Checked(i)] = value; }
    const TYPE& operator[](INT_PTR i) const { return m_data[Checked(i)]; }
    TYPE& operator[](INT_PTR i) { return m_data[Checked(i)]; }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(INT_PTR i, ARG_TYPE value)
    {
        // With 3 elements, setting index 5 makes the size 6 and leaves elements 3 and 4
        // value-initialised. A negative index never enlarges the array and meets the assertion in
        // Checked.
        if (i >= GetSize()) SetSize(i + 1);
        m_data[Checked(i)] = value;
    }
    INT_PTR Add(ARG_TYPE value)
    {
        // Reserving happens only when the storage is full. Without a positive step the growth is
        // an eighth of the size but at least 4: 80 elements reserve room for 90, an empty array
        // for 4.
        if (m_data.size() == m_data.capacity())
            m_data.reserve(m_data.size() +
                           size_t(m_nGrowBy > 0 ? m_nGrowBy : std::max<size_t>(4, m_data.size() / 8)));
        m_data.push_back(value);
        return GetUpperBound();
    }
    INT_PTR Append(const CArray& other)
    {
        // The old size is the index at which the first appended element lands, so it must be taken
        // before the insertion.
        const INT_PTR first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other)
    {
        if (this != &other) m_data = other.m_data;
    }
    void InsertAt(INT_PTR i, ARG_TYPE value, INT_PTR count = 1)
    {
        // Inserting at 5 into 2 elements first pads to 5, then adds the value, giving 6. The index
        // and count must not be negative.
        if (i > GetSize()) SetSize(i);
        m_data.insert(m_data.begin() + i, size_t(count), value);
    }
    void InsertAt(INT_PTR i, const CArray& other)
    {
        if (i > GetSize()) SetSize(i);
        m_data.insert(m_data.begin() + i, other.m_data.begin(), other.m_data.end());
    }
    void RemoveAt(INT_PTR i, INT_PTR count = 1)
    {
        // A count of 0 is allowed even at the end position, and removes nothing.
        assert(i >= 0 && count >= 0 && i + count <= GetSize());
        m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
    }

    typename std::vector<TYPE>::iterator begin() { return m_data.begin(); }
    typename std::vector<TYPE>::iterator end() { return m_data.end(); }
    typename std::vector<TYPE>::const_iterator begin() const { return m_data.begin(); }
    typename std::vector<TYPE>::const_iterator end() const { return m_data.end(); }

protected:
    size_t Checked(INT_PTR i) const
    {
        assert(i >= 0 && i < GetSize());
        return size_t(i);
    }

    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy = -1;
};

class CByteArray : public CArray<BYTE, BYTE>
{
};
class CWordArray : public CArray<WORD, WORD>
{
};
class CDWordArray : public CArray<DWORD, DWORD>
{
};
class CUIntArray : public CArray<UINT, UINT>
{
};
class CPtrArray : public CArray<void*, void*>
{
};
class CObArray : public CArray<CObject*, CObject*>
{
};
class CStringArray : public CArray<CString, LPCTSTR>
{
public:
    // Declaring Add here hides the inherited one, so both argument forms are spelt out; each
    // passes on a string pointer, from which the stored CString is assigned.
    INT_PTR Add(const CString& value) { return CArray::Add(value); }
    INT_PTR Add(LPCTSTR value) { return CArray::Add(value); }
};
