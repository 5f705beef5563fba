#include "pedigree/charts/AncestorSlots.h"

CString AncestorPath(int generation, int index)
{
    CString path;
    for (int step = generation; step >= 0; --step)
        path += (index >> step) & 1 ? "Mother" : "Father";
    return path;
}
