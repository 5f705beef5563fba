#include "text/NamedStringMap.h"

// Defined here so that the class's virtual table has one home.
CNamedStringMap::~CNamedStringMap() = default;
