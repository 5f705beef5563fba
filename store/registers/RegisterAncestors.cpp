/*
 * Forwards ancestor tagging to a function installed at run time; while none is installed, or after
 * null is set, TagAncestors returns -1.
 */
#include "store/registers/Register.h"

namespace {

CRegister::CAncestorCollector g_ancestorCollector = nullptr;

} // namespace

void CRegister::SetAncestorCollector(CAncestorCollector collector)
{
    g_ancestorCollector = collector;
}

int CRegister::TagAncestors(int subject, int mother, int father, int generations, BOOL common,
                            CRecordSet& set)
{
    return g_ancestorCollector ? g_ancestorCollector(*this, subject, mother, father, generations, common, set)
                               : -1;
}
