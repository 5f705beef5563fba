#include "records/matings/TrialMatingHook.h"

IMPLEMENT_DYNAMIC(CTrialMatingHook, CRegisterHook)
