#pragma once
// The text of the ready-made "Mating Predictions" forms: both parents' breed and genetics details, then
// the expected offspring as the stock form lists them.

#include "platform/base/String.h"

// The stock forms' numbers, the listings each shows, in the order the forms are offered.
enum EMatingPredictionsStock
{
    kPredictGenotypes = 0,
    kPredictPhenotypes = 1,
    kPredictPhenotypesWithCarriedTraits = 2,
    kPredictCarriedTraits = 3,
    kPredictGenotypesWithPhenotypes = 4,
    kPredictAllInformation = 5,
};

// The markup of the stock form, terms substituted; the same for a mating and a trial mating and for
// document and text forms. A number outside the stock forms gives the parents' details alone. With
// `headed` the text begins with its own heading: a text form prints its title above the text instead.
CString BuildMatingPredictionsText(int stock, bool headed = true);
