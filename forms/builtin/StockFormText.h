#pragma once
// The stored texts of the stock forms, which the program carries among its resources, one per form,
// named by the record type's folder and the form's place in the type's table.

#include "platform/base/String.h"

// The text of stock form `number` (from 1) of the record type's folder ("animals", "matings",
// "trialmatings"); empty when the program carries no such form.
CString LoadStockFormText(LPCTSTR folder, int number);
