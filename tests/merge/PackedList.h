#pragma once
// The packed string list of the given elements, as stored texts hold them.

#include "persist/CommaText.h"

#include <initializer_list>

inline CString Packed(std::initializer_list<const char*> elements)
{
    CStringArray list;
    for (const char* element : elements)
        list.Add(element);
    return EncodeStringList(list);
}
