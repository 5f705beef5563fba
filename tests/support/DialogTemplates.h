#pragma once
// Dialog templates that the tests build in memory: pages and small dialogs with the controls a test needs.

#include "platform/base/DialogTemplate.h"

#include <initializer_list>

// A control of a template: class by ordinal (0x80 button ... 0x85 combo box), position in dialog units.
CDialogTemplateItem TemplateItem(int classOrdinal, DWORD id, DWORD style, short x, short y, short cx,
                                 short cy, const char* text = "");

// A template in "MS Sans Serif" 8 of the given size in dialog units.
CDialogTemplate MakeTemplate(DWORD style, short cx, short cy, const char* caption,
                             std::initializer_list<CDialogTemplateItem> items);
// A property page: a child without a frame.
CDialogTemplate PageTemplate(short cx, short cy, const char* caption,
                             std::initializer_list<CDialogTemplateItem> items);
