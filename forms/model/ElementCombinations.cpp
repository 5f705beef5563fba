#include "forms/model/ElementCombinations.h"

namespace {

constexpr UINT kAncestorsElement = 0x20;
constexpr UINT kCircularAncestorsElement = 0x40;

} // namespace

int RefuseBothAncestorElements(UINT elements)
{
    constexpr UINT both = kAncestorsElement | kCircularAncestorsElement;
    return (elements & both) == both ? 1 : 0;
}
