/*
 * Maps field names to record field ids by scanning a small table in which several spellings may
 * share an id: "Colour" and "Color" both give 72.
 */
#include "records/genetics/engine/GeneticsFieldIds.h"

namespace {

struct CGeneticsFieldName
{
    const char* m_pszName;
    UINT m_nFieldId;
};

constexpr CGeneticsFieldName kGeneticsFieldNames[] = {
    {"Type", 64},     {"AbbrevType", 65}, {"Variety", 93},  {"Breed", 66},   {"CoatPattern", 70},
    {"Pattern", 70},  {"CoatColour", 72}, {"Colour", 72},   {"Color", 72},   {"EyeColour", 74},
    {"EyeColor", 74}, {"EarType", 76},    {"TailType", 77}, {"FurType", 86},
};

} // namespace

UINT GetGeneticsFieldId(const CString& name)
{
    // Trim works in place, so a copy spares the caller's string.
    CString trimmed = name;
    trimmed.Trim();
    for (const CGeneticsFieldName& field : kGeneticsFieldNames)
        if (trimmed.CompareNoCase(field.m_pszName) == 0) return field.m_nFieldId;
    return 0;
}
