#include "app/IdleSteps.h"

#include "store/document/RegistersDocument.h"

BOOL StepOpenDocuments(LONG idleCount)
{
    BOOL more = FALSE;
    // A copy: a step that ends in a message box may let a document come or go.
    const std::vector<CRegistersDocument*> documents = CRegistersDocument::GetDocumentList();
    for (CRegistersDocument* document : documents)
        if (document->OnIdleStep(idleCount)) more = TRUE;
    return more;
}

BOOL IsIdleCountKeepingMessage(UINT message)
{
    return (message >= 0x200 && message <= 0x209) || (message >= 0xA0 && message <= 0xA9);
}
