/*
 * Gives the document class a callback that loads the genetics configuration when invoked.
 */
#include "genetics/engine/GeneticsStep.h"

#include "genetics/engine/LoadedGenetics.h"
#include "store/document/DatabaseDocument.h"

void InstallGeneticsStep()
{
    CDatabaseDocument::SetGeneticsStep([] { LoadGeneticsConfiguration(FALSE, FALSE); });
}
