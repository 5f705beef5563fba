#pragma once
// Ids of the form layout's texts and of the dialogs that edit a box's geometry and frame. Included by
// the resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

// A box's name given.
#define IDS_FORM_CIRCULAR_DEPENDENCY 11800
