#include "pedigree/analysis/AncestorOrder.h"

#include "pedigree/analysis/ParentLinks.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFatherRole = 0;
constexpr int kMotherRole = 1;
// The search up stops after this many steps, or the square root of the links if that is more.
constexpr size_t kMinSearchSteps = 64;

} // namespace

int CAncestorOrder::ParentOf(const CParentLinks& links, int r, int role)
{
    return role == kFatherRole ? links.GetFather(r) : links.GetMother(r);
}

BOOL CAncestorOrder::IsAnimal(int r)
{
    return r >= 0 && r < CParentLinks::kNone;
}

void CAncestorOrder::Grow(int count)
{
    if (count <= int(m_level.size())) return;
    const size_t size = size_t(count);
    m_level.resize(size, 0);
    for (int role = 0; role < kRoles; ++role) {
        m_firstChild[role].resize(size, kNoAnimal);
        m_nextChild[role].resize(size, kNoAnimal);
        m_previousChild[role].resize(size, kNoAnimal);
    }
    m_marks.resize(size, 0);
}

void CAncestorOrder::Thread(int role, int parent, int child)
{
    const int first = m_firstChild[role][size_t(parent)];
    m_previousChild[role][size_t(child)] = kNoAnimal;
    m_nextChild[role][size_t(child)] = first;
    if (first != kNoAnimal) m_previousChild[role][size_t(first)] = child;
    m_firstChild[role][size_t(parent)] = child;
    ++m_nLinks;
}

void CAncestorOrder::Unthread(int role, int parent, int child)
{
    const int next = m_nextChild[role][size_t(child)];
    const int previous = m_previousChild[role][size_t(child)];
    if (previous != kNoAnimal)
        m_nextChild[role][size_t(previous)] = next;
    else
        m_firstChild[role][size_t(parent)] = next;
    if (next != kNoAnimal) m_previousChild[role][size_t(next)] = previous;
    m_nextChild[role][size_t(child)] = m_previousChild[role][size_t(child)] = kNoAnimal;
    --m_nLinks;
}

BOOL CAncestorOrder::HasChildren(int r) const
{
    return m_firstChild[kFatherRole][size_t(r)] != kNoAnimal ||
           m_firstChild[kMotherRole][size_t(r)] != kNoAnimal;
}

void CAncestorOrder::Reset()
{
    m_level.clear();
    for (int role = 0; role < kRoles; ++role) {
        m_firstChild[role].clear();
        m_nextChild[role].clear();
        m_previousChild[role].clear();
    }
    m_marks.clear();
    m_nStamp = 0;
    m_nLinks = 0;
    m_pLinks = nullptr;
}

void CAncestorOrder::Prepare(const CParentLinks& links)
{
    Reset();
    const int count = int(links.GetCount());
    Grow(count);
    std::vector<int> parentsLeft(size_t(count), 0);
    for (int r = 0; r < count; ++r)
        for (int role = 0; role < kRoles; ++role) {
            const int parent = ParentOf(links, r, role);
            if (!IsAnimal(parent)) continue;
            Grow(parent + 1);
            Thread(role, parent, r);
            ++parentsLeft[size_t(r)];
        }
    // Each animal a level above its highest parent, founders first. What a loop keeps from ever being
    // reached, the loop and all below it, shares one level above all others.
    std::vector<int> ready;
    for (int r = 0; r < int(m_level.size()); ++r)
        if (r >= count || parentsLeft[size_t(r)] == 0) ready.push_back(r);
    size_t reached = 0;
    int top = 0;
    for (size_t next = 0; next < ready.size(); ++next) {
        const int parent = ready[next];
        ++reached;
        top = std::max(top, m_level[size_t(parent)]);
        for (int role = 0; role < kRoles; ++role)
            for (int child = m_firstChild[role][size_t(parent)]; child != kNoAnimal;
                 child = m_nextChild[role][size_t(child)]) {
                m_level[size_t(child)] = std::max(m_level[size_t(child)], m_level[size_t(parent)] + 1);
                if (--parentsLeft[size_t(child)] == 0) ready.push_back(child);
            }
    }
    if (reached < m_level.size())
        for (int r = 0; r < count; ++r)
            if (parentsLeft[size_t(r)] > 0) m_level[size_t(r)] = top + 1;
    Follow(links);
}

BOOL CAncestorOrder::IsCurrentFor(const CParentLinks& links) const
{
    return m_pLinks == &links && m_nRevision == links.GetRevision();
}

void CAncestorOrder::Follow(const CParentLinks& links)
{
    m_pLinks = &links;
    m_nRevision = links.GetRevision();
}

void CAncestorOrder::NewMarks()
{
    if (++m_nStamp == 0) {
        std::fill(m_marks.begin(), m_marks.end(), 0);
        m_nStamp = 1;
    }
}

BOOL CAncestorOrder::SearchUp(const CParentLinks& links, int animal, int ancestor, BOOL& complete)
{
    const int level = m_level[size_t(animal)];
    const size_t bound = std::max(kMinSearchSteps, size_t(std::sqrt(double(m_nLinks))));
    size_t steps = 0;
    NewMarks();
    m_marks[size_t(animal)] = m_nStamp;
    m_pending.assign(1, animal);
    complete = TRUE;
    while (!m_pending.empty()) {
        const int r = m_pending.back();
        m_pending.pop_back();
        for (int role = 0; role < kRoles; ++role) {
            const int parent = ParentOf(links, r, role);
            if (!IsAnimal(parent) || m_level[size_t(parent)] != level) continue;
            if (parent == ancestor) return TRUE;
            if (++steps > bound) {
                complete = FALSE;
                return FALSE;
            }
            if (m_marks[size_t(parent)] == m_nStamp) continue;
            m_marks[size_t(parent)] = m_nStamp;
            m_pending.push_back(parent);
        }
    }
    return FALSE;
}

BOOL CAncestorOrder::RaiseFrom(int from, int level)
{
    // Every animal raised takes the same level, so each is raised and visited once. The search goes on
    // after meeting a marked animal, so that no child is left below its parent.
    BOOL met = FALSE;
    m_level[size_t(from)] = level;
    m_pending.assign(1, from);
    while (!m_pending.empty()) {
        const int r = m_pending.back();
        m_pending.pop_back();
        for (int role = 0; role < kRoles; ++role)
            for (int child = m_firstChild[role][size_t(r)]; child != kNoAnimal;
                 child = m_nextChild[role][size_t(child)]) {
                if (m_marks[size_t(child)] == m_nStamp) met = TRUE;
                if (m_level[size_t(child)] >= level) continue;
                m_level[size_t(child)] = level;
                m_pending.push_back(child);
            }
    }
    return met;
}

BOOL CAncestorOrder::IsSelfOrAncestor(const CParentLinks& links, int ancestor, int animal)
{
    if (ancestor == animal) return TRUE;
    if (!IsAnimal(ancestor) || !IsAnimal(animal)) return FALSE;
    Grow(std::max(ancestor, animal) + 1);
    const int level = m_level[size_t(animal)];
    if (level < m_level[size_t(ancestor)]) return FALSE;
    if (!HasChildren(ancestor)) {
        m_level[size_t(ancestor)] = level + 1;
        return FALSE;
    }
    BOOL complete = TRUE;
    if (SearchUp(links, animal, ancestor, complete)) return TRUE;
    if (complete) {
        // Any line down from the ancestor to the animal would end among the animal's ancestors of its
        // level, which the search has marked; at one level already, the search would have met it.
        if (m_level[size_t(ancestor)] == level) return FALSE;
        return RaiseFrom(ancestor, level);
    }
    // The search was cut short: raised above the animal, the ancestor's line down would have to
    // pass the animal itself.
    NewMarks();
    m_marks[size_t(animal)] = m_nStamp;
    return RaiseFrom(ancestor, level + 1);
}

void CAncestorOrder::ParentsChanged(const CParentLinks& links, int r, int oldMother, int oldFather)
{
    if (!IsAnimal(r)) return;
    Grow(r + 1);
    for (int role = 0; role < kRoles; ++role) {
        const int before = role == kFatherRole ? oldFather : oldMother;
        const int now = ParentOf(links, r, role);
        if (before == now) continue;
        if (IsAnimal(before) && before < int(m_level.size())) Unthread(role, before, r);
        if (!IsAnimal(now)) continue;
        Grow(now + 1);
        Thread(role, now, r);
        // A link set without a question first may leave the child below its parent.
        if (m_level[size_t(now)] <= m_level[size_t(r)]) continue;
        if (!HasChildren(r)) {
            m_level[size_t(r)] = m_level[size_t(now)] + 1;
        } else {
            RaiseFrom(r, m_level[size_t(now)]);
        }
    }
    m_nRevision = links.GetRevision();
}
