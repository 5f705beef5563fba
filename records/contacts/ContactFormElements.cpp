#include "records/contacts/ContactFormElements.h"

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/LayoutElements.h"

namespace {

constexpr int kNorthWest = 6;

} // namespace

void AddContactFormElements(CDocumentFormWizard& wizard)
{
    wizard.m_elements.Add(BuildLogoElement("Logo", "Logo", TRUE, 1, 1));
    wizard.m_elements.Add(BuildTextElement("Text", "Text", TRUE, 1, 1, "Normal", kNorthWest, ""));
    wizard.m_elements.Add(
        BuildMultipartTextElement("Multipart Text", "Multipart Text", TRUE, 1, 1, "Normal"));
    wizard.m_nHighestElement = 2;
    // The logo appears once, in the head only, and comes first there; either text may follow it.
    wizard.m_notRepeatedInHead = 0x1;
    wizard.m_notRepeatedInBody = 0x1;
    wizard.m_notInBoth = 0x1;
    wizard.m_notInBody = 0x1;
    wizard.m_notInHead = 0x0;
    wizard.m_firstInHead = 0x7;
    wizard.m_secondInHead = wizard.m_thirdInHead = wizard.m_fourthInHead = 0x6;
    wizard.m_partners = {0, 1, 2};
}
