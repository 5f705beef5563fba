#pragma once
// Ids of the page set-up windows of a document form or template. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers. The printer/paper
// chooser's own ids are those of form_wizards.h.

#define IDD_FORM_PRINTER_PAPER_PAGE 661
#define IDD_FORM_PRINTER_PAPER 663

#define IDC_FORM_DESIGN_MODE_NOTE 39230

// The sample of the form on the chosen configuration's paper: its frame, and the window inside it.
#define IDC_FORM_PAPER_SAMPLE_FRAME 40442
#define IDC_FORM_PAPER_SAMPLE 40443
