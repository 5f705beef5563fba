#pragma once
// The rows of a contact's animal lists as the animal type fills them: the stored fields, then the
// titled names of the animal and its parents and its sex letter. Installed by RegisterAnimalRecordType.

#include "records/contacts/ContactAnimalList.h"

void FillAnimalListRow(CRegister& animals, int r, CAnimalListRow& row);
