#pragma once
// The compiled resources, each already in the binary layout the program reads.

#include "tools/rc/Error.h"

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace rc {

// The types the compiler produces itself; any other number or name is a type of the script's own.
enum ResourceType : uint16_t
{
    kTypeCursor = 1,
    kTypeBitmap = 2,
    kTypeIcon = 3,
    kTypeMenu = 4,
    kTypeDialog = 5,
    kTypeString = 6,
    kTypeAccelerator = 9,
    kTypeRcData = 10,
    kTypeGroupCursor = 12,
    kTypeGroupIcon = 14,
    kTypeToolbar = 241,
};

// Windows' default, English (United States), until a LANGUAGE statement says otherwise.
const uint16_t kDefaultLanguage = 0x0409;

// A resource type or name: a number (1..65535; string ids start at 0 but their blocks at 1) or a name,
// kept in upper case as Windows keeps it.
struct ResourceName
{
    bool isNumber = true;
    uint16_t number = 0;
    std::string text; // Windows-1252

    static ResourceName Number(uint16_t number);
    static ResourceName Text(const std::string& text);
    std::string Describe() const;

    // Numbers sort before names.
    std::strong_ordering operator<=>(const ResourceName& other) const
    {
        if (isNumber != other.isNumber)
            return isNumber ? std::strong_ordering::less : std::strong_ordering::greater;
        return isNumber ? number <=> other.number : text <=> other.text;
    }
    bool operator==(const ResourceName& other) const = default;
};

struct Resource
{
    ResourceName type;
    ResourceName name;
    uint16_t language = kDefaultLanguage;
    std::vector<unsigned char> data;
    SourceLocation where;
};

class CResourceSet
{
public:
    // Throws CRcError when a resource of the same type, name and language exists already.
    void Add(Resource resource);

    // In the order of type, name and language.
    const std::vector<Resource>& GetResources() const { return m_resources; }
    const Resource* Find(const ResourceName& type, const ResourceName& name, uint16_t language) const;

private:
    std::vector<Resource> m_resources;
};

} // namespace rc
