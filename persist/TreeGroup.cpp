/*
 * Stores and loads a tree of groups and leaves by recursion. SerializeAt carries the nesting level
 * and writes a kind word before each child, from which loading chooses the class to create.
 * Children are serialized directly, without the archive's class references, so both directions
 * must keep the same field order.
 */
#include "persist/TreeGroup.h"

#include "platform/base/Archive.h"

#include <memory>

IMPLEMENT_SERIAL(CTreeLeaf, CObject, 1)
IMPLEMENT_SERIAL(CTreeGroup, CObject, 1)

namespace {

constexpr BYTE kTreeGroupVersion = 1;
constexpr WORD kKindLeaf = 0;
constexpr WORD kKindGroup = 1;

[[noreturn]] void Refuse(const CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
}

} // namespace

void CTreeLeaf::Reset()
{
    m_data.Free();
    m_nFirst = m_nSecond = 0;
    m_strText.Empty();
    m_nUserValue = 0;
}

void CTreeLeaf::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kTreeGroupVersion << m_nFirst << m_nSecond << m_strText;
        m_data.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version != kTreeGroupVersion) Refuse(ar);
    ar >> m_nFirst >> m_nSecond >> m_strText;
    m_data.Serialize(ar);
}

void CTreeGroup::Reset()
{
    m_children.DeleteAll();
    m_strName.Empty();
}

void CTreeGroup::Serialize(CArchive& ar)
{
    SerializeAt(ar, 1);
}

void CTreeGroup::SerializeAt(CArchive& ar, int depth)
{
    // The outermost group is level 1, so level 256 passes and 257 is refused, before anything of
    // that group is read or written.
    if (depth > maxDepth) Refuse(ar);
    if (ar.IsStoring()) {
        // A count that does not fit its word would make the file unreadable.
        if (m_children.GetSize() > maxChildren) Refuse(ar);
        // 65535 children still fit the word; 65536 would be written as 0.
        ar << kTreeGroupVersion << m_strName << WORD(m_children.GetSize());
        for (CObject* child : m_children) {
            if (auto* group = DynamicDowncast<CTreeGroup>(child)) {
                ar << kKindGroup;
                group->SerializeAt(ar, depth + 1);
            } else if (auto* leaf = DynamicDowncast<CTreeLeaf>(child)) {
                ar << kKindLeaf;
                leaf->Serialize(ar);
            } else {
                Refuse(ar);
            }
        }
        return;
    }
    BYTE version;
    ar >> version;
    if (version != kTreeGroupVersion) Refuse(ar);
    WORD count;
    ar >> m_strName >> count;
    for (WORD i = 0; i < count; ++i) {
        try {
            WORD kind;
            ar >> kind;
            if (kind != kKindLeaf) {
                // The unique_ptr owns the child until it is fully loaded, so one that fails is
                // freed on the way out.
                auto group = std::make_unique<CTreeGroup>();
                group->SerializeAt(ar, depth + 1);
                m_children.Add(group.release());
            } else {
                auto leaf = std::make_unique<CTreeLeaf>();
                leaf->Serialize(ar);
                m_children.Add(leaf.release());
            }
        } catch (...) {
            // Each level clears its own children and rethrows, so a failure deep down leaves the
            // outermost group without children.
            m_children.DeleteAll();
            throw;
        }
    }
}
