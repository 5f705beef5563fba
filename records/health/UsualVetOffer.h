#pragma once
// The check both health record types' follow-ups begin with: an animal seen by a vet that has no usual
// vet is offered that vet as its usual vet, so that its later vet and vaccination records start with
// it. The question comes again at every change while the animal has none.

class CRegister;

// `health` is the vet or vaccination register; `animal` and `vet` are the record's links.
void OfferUsualVet(CRegister& health, int animal, int vet);
