/*
 * Gives access to one shared set of tables, built on first use.
 */
#include "store/schema/YesNoChoiceTables.h"

CYesNoChoiceTables& YesNoChoiceTables()
{
    static CYesNoChoiceTables tables;
    return tables;
}
