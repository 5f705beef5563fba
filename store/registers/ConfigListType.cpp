/*
 * Gives CConfigListType its run-time class information, based on CNamedItemType.
 */
#include "store/registers/ConfigListType.h"

IMPLEMENT_DYNAMIC(CConfigListType, CNamedItemType)
