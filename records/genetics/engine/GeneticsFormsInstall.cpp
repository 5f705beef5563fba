#include "records/genetics/engine/GeneticsFormsInstall.h"

#include "forms/builtin/WizardFormTypes.h"
#include "records/genetics/engine/GeneProbabilityForms.h"
#include "records/genetics/engine/PolygenicForms.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingSchema.h"
#include "text/TermTable.h"

namespace {

// How the forms' text names the record shown: an animal by its name, a pairing by its type.
void AddRecordTypeGeneticsForms(CRecordSchema& schema, int recordTypeIndex)
{
    const bool animal = recordTypeIndex == kAnimalTypeIndex;
    CString subject;
    if (animal)
        subject = "<FullTitledName>";
    else if (recordTypeIndex == kMatingTypeIndex)
        subject = "~Mating~";
    else if (recordTypeIndex == kTrialMatingTypeIndex)
        subject = SubstitutedTerms("~TrialMating~");
    else
        return;
    AddGeneProbabilityForms(schema, subject);
    AddPolygenicForms(schema, subject, animal);
}

} // namespace

void InstallGeneticsForms()
{
    SetGeneticsFormsAdder(AddRecordTypeGeneticsForms);
}
