#pragma once
// The checks on the name the user gives a new form: the New Form wizard's type page refuses a name
// that a menu could not show or that another form of any kind already has.

#include "platform/base/Map.h"
#include "platform/base/String.h"

#include <initializer_list>

inline constexpr int kNewFormNameMaxLength = 255;

// The name with its surrounding blanks dropped, and the warning that refuses it: its length out of 1
// to 255, its first character outside the extended name characters, or a form of that name (exactly)
// in one of the maps of existing forms. An empty warning accepts the name.
CString CheckNewFormName(CString& name, std::initializer_list<const CMapStringToString*> existingForms);
