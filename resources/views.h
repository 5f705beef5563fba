#pragma once
// Ids of the views laid out from dialog templates. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// The label of the document form view's status pane: its trailing spaces widen the pane.
#define IDS_DOCUMENT_PANE 33149
