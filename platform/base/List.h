/*
 * Keeps values in separately allocated nodes linked both ways, with pointers to both ends and a
 * count. Single additions go through InsertBefore or InsertAfter, which make the node and leave
 * the joining to Link; single removals go through RemoveAt. Link, RemoveAt and RemoveAll keep the
 * ends and the count in step with the chain. A walk starts from GetHeadPosition or GetTailPosition
 * and goes on until the position becomes null.
 */
#pragma once
// The framework's doubly linked list family. A POSITION names a node and stays valid until that
// node is removed.

#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <cassert>

template <class TYPE, class ARG_TYPE = const TYPE&> class CList : public CObject
{
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    CList() = default;
    CList(const CList& other) { AddTail(&other); }
    CList& operator=(const CList& other)
    {
        if (this != &other) {
            RemoveAll();
            AddTail(&other);
        }
        return *this;
    }
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The list must not be empty: this and the three accessors below read through the end pointer
    // without a check.
    TYPE& GetHead() { return m_pHead->data; }
    const TYPE& GetHead() const { return m_pHead->data; }
    TYPE& GetTail() { return m_pTail->data; }
    const TYPE& GetTail() const { return m_pTail->data; }

    POSITION AddHead(ARG_TYPE value) { return InsertBefore(GetHeadPosition(), value); }
    POSITION AddTail(ARG_TYPE value) { return InsertAfter(GetTailPosition(), value); }
    void AddTail(const CList* other)
    {
        for (CNode* n = other->m_pHead; n; n = n->pNext)
            AddTail(n->data);
    }
    TYPE RemoveHead()
    {
        // Copied out first, because RemoveAt deletes the node that holds it.
        TYPE value = m_pHead->data;
        RemoveAt(POSITION(m_pHead));
        return value;
    }
    TYPE RemoveTail()
    {
        TYPE value = m_pTail->data;
        RemoveAt(POSITION(m_pTail));
        return value;
    }
    void RemoveAll()
    {
        for (CNode* n = m_pHead; n;) {
            // Read before the delete, since the link lies in the node itself.
            CNode* next = n->pNext;
            delete n;
            n = next;
        }
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return POSITION(m_pHead); }
    POSITION GetTailPosition() const { return POSITION(m_pTail); }
    // Returns the element at pos and moves pos one node on, to null after the tail. pos must not
    // be null on entry.
    TYPE& GetNext(POSITION& pos)
    {
        CNode* n = Node(pos);
        pos = POSITION(n->pNext);
        return n->data;
    }
    const TYPE& GetNext(POSITION& pos) const
    {
        CNode* n = Node(pos);
        pos = POSITION(n->pNext);
        return n->data;
    }
    TYPE& GetPrev(POSITION& pos)
    {
        CNode* n = Node(pos);
        pos = POSITION(n->pPrev);
        return n->data;
    }
    TYPE& GetAt(POSITION pos) { return Node(pos)->data; }
    const TYPE& GetAt(POSITION pos) const { return Node(pos)->data; }
    void SetAt(POSITION pos, ARG_TYPE value) { Node(pos)->data = value; }

    // A null pos adds at the tail here, and at the head in InsertAfter. An empty list has null for
    // both ends, so AddHead and AddTail need no case of their own for it.
    POSITION InsertBefore(POSITION pos, ARG_TYPE value)
    {
        CNode* before = Node(pos);
        CNode* n = new CNode{before, before ? before->pPrev : m_pTail, value};
        Link(n);
        return POSITION(n);
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE value)
    {
        CNode* after = Node(pos);
        CNode* n = new CNode{after ? after->pNext : m_pHead, after, value};
        Link(n);
        return POSITION(n);
    }
    void RemoveAt(POSITION pos)
    {
        CNode* n = Node(pos);
        (n->pPrev ? n->pPrev->pNext : m_pHead) = n->pNext;
        (n->pNext ? n->pNext->pPrev : m_pTail) = n->pPrev;
        delete n;
        --m_nCount;
    }

    // The search begins behind startAfter, so passing the last result finds the next equal
    // element: in 5, 7, 5 the second call for 5 gives the third node, and the third call null.
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const
    {
        for (CNode* n = startAfter ? Node(startAfter)->pNext : m_pHead; n; n = n->pNext) {
            if (n->data == value) return POSITION(n);
        }
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const
    {
        if (index < 0 || index >= m_nCount) return nullptr;
        CNode* n = m_pHead;
        while (index-- > 0)
            n = n->pNext;
        return POSITION(n);
    }

private:
    static CNode* Node(POSITION pos) { return static_cast<CNode*>(pos); }
    // Expects n's own two links to be set already. A missing neighbour means that n is the new
    // head or tail.
    void Link(CNode* n)
    {
        (n->pPrev ? n->pPrev->pNext : m_pHead) = n;
        (n->pNext ? n->pNext->pPrev : m_pTail) = n;
        ++m_nCount;
    }

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    INT_PTR m_nCount = 0;
};

class CStringList : public CList<CString, LPCTSTR>
{
};
class CPtrList : public CList<void*, void*>
{
};
// Holds the pointers alone: removing an element or destroying the list does not delete the object.
class CObList : public CList<CObject*, CObject*>
{
};
