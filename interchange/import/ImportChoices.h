#pragma once
// The answers an import works with: how an import record that matched an existing record is written,
// and where each of its links leads.

// The answer to a clash between an import record and the existing record it matched, in the order of
// the clash dialog's radio buttons.
enum ImportClashChoice
{
    MergePreferImported = 2, // non-empty import values replace stored ones
    MergePreferExisting = 3, // import values fill only empty stored fields; links stay
    IgnoreImported = 4,      // nothing written, the record counts as processed
    OverwriteExisting = 5,   // every import value written, an empty one clears
    ExamineFirst = 6,        // nothing written, the record stays for the user
};

// Where one link of an import record leads.
enum ImportLinkStatus
{
    LinkToCreate = 0, // nothing matches: a linked record is created from the import values
    LinkNoData = 1,   // the import gives no key value for the link
    // A key value lost letters on its way from the file, so that it might name another record, or it
    // reads as the key of a record the run met by another text of the file: the link stays as it stood
    // and nothing is written through it (the link pass links a lost key to the record the run meets by
    // that very text later, if any).
    LinkKeyLostLetters = 2,
    LinkToExisting = 5, // the record found
};
