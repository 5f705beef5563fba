#pragma once
// The sub-codes of the file-format errors that the stored named lists raise, so that a report names
// the check that failed.

enum ENamedListErrorSite
{
    kNamedListCutShort = 1,
    kNamedListVersionUnknown = 2,
};
