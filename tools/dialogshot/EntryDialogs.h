#pragma once
// The generic entry windows as dialogshot draws them: the dialog of the prototypes' template and the
// sheet of the page templates, filled with sample fields of every kind but a record's, which needs an
// open database.

#include <memory>

class CDialog;
class CPropertySheet;

std::unique_ptr<CDialog> MakeGenericEntryDialog();
// Null for a template that is no page of the generic entry sheet.
std::unique_ptr<CPropertySheet> MakeGenericEntrySheet(int nPageId);
