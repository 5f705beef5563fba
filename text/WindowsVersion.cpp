#include "text/WindowsVersion.h"

int WindowsVersionLevel = 7;
