#pragma once
// The file dialog of an export's browse button: it hides the read-only box and wants an existing
// folder; overwriting is asked by the exchange of the name.

#include "platform/base/Types.h"

inline constexpr DWORD kExportBrowseSaveFlags = 0x0804;
