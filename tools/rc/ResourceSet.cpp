/*
 * Keeps the resources sorted by type, name and language, so that Add can find both a duplicate and
 * the place to insert with one binary search.
 */
#include "tools/rc/ResourceSet.h"

#include <algorithm>

namespace rc {

namespace {

auto Key(const Resource& r)
{
    return std::tie(r.type, r.name, r.language);
}

} // namespace

ResourceName ResourceName::Number(uint16_t number)
{
    ResourceName name;
    name.number = number;
    return name;
}

// Upper-cases ASCII letters alone, so "icon" and "Icon" become the same name while other
// Windows-1252 bytes stay as they are.
ResourceName ResourceName::Text(const std::string& text)
{
    ResourceName name;
    name.isNumber = false;
    for (char c : text)
        name.text += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    return name;
}

std::string ResourceName::Describe() const
{
    return isNumber ? std::to_string(number) : "\"" + text + "\"";
}

void CResourceSet::Add(Resource resource)
{
    const auto at = std::lower_bound(m_resources.begin(), m_resources.end(), resource,
                                     [](const Resource& a, const Resource& b) { return Key(a) < Key(b); });
    // The search stops at the first resource not less than the new one, so an equal one can stand
    // nowhere else.
    if (at != m_resources.end() && Key(*at) == Key(resource))
        throw CRcError(resource.where, "resource " + resource.name.Describe() + " of type " +
                                           resource.type.Describe() + " defined twice (first at " +
                                           at->where.ToString() + ")");
    m_resources.insert(at, std::move(resource));
}

// The language must match exactly. The pointer leads into the vector, so a later Add may
// invalidate it.
const Resource* CResourceSet::Find(const ResourceName& type, const ResourceName& name,
                                   uint16_t language) const
{
    for (const Resource& r : m_resources) {
        if (r.type == type && r.name == name && r.language == language) return &r;
    }
    return nullptr;
}

} // namespace rc
