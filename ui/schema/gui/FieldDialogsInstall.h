#pragma once
// Installs the field families' dialogs into their seam (store/schema/FieldEditors.h); called once at
// start-up.

void InstallFieldDialogs();
