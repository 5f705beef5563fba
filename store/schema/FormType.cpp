#include "store/schema/FormType.h"

IMPLEMENT_DYNAMIC(CFormType, CObject)
