#pragma once
// The elements the contacts' "Custom Form" wizard composes its layouts from: the logo, a text and a
// multipart text, the logo kept at the head of the page.

class CDocumentFormWizard;

void AddContactFormElements(CDocumentFormWizard& wizard);
