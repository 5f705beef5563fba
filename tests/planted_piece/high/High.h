#pragma once
// A high folder standing on the low one, as it may.
#include "low/Low.h"
