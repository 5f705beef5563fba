// A piece included by the low folder's code that reaches up: the include the check must read too.
#include "high/High.h"
