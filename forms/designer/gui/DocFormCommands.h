#pragma once
// What the document form view's Form commands do beyond the form views' common ones: the printer and
// paper configuration of the shown form, and the record type's recently printed document forms.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRegister;
class CWnd;

// The properties of the printer/paper configuration the named form prints on (the stored form, else
// the record type's built-in one), over `parent`. A warning names what is missing: "Unknown form '%s'",
// "Invalid form '%s'", "Unknown printer/paper configuration '%s'", "Invalid printer/paper configuration
// '%s'". A changed configuration is stored under its name, the database marked modified and its views
// told; TRUE then.
BOOL EditDocFormPrinterPaper(CRegister& reg, const CString& formName, CWnd* parent);

// The record type's recently printed document forms that are still stored among its forms (a built-in
// form never stored is left out), most recent first.
void ListRecentDocForms(CRegister& reg, CStringArray& names);
