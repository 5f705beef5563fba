#pragma once
// Ids of the form layout's texts and of the dialogs that edit a box's geometry and frame. Included by
// the resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

// A box's name given.
#define IDS_FORM_CIRCULAR_DEPENDENCY 11800
// The rename dialog of a box: caption, prompt, and the refusal of a name in use (the name given).
#define IDS_BOX_RENAME_CAPTION 11801
#define IDS_BOX_RENAME_PROMPT 11802
#define IDS_BOX_NAME_USED 11803
