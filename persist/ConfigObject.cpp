/*
 * Defines the run-time class data that DECLARE_DYNAMIC declares in the class.
 */
#include "persist/ConfigObject.h"

IMPLEMENT_DYNAMIC(CConfigObject, CObject)
