#pragma once
// The sub-codes of the file-format errors that clusters and registers raise, so that a report names
// the check that failed.

enum EClusterErrorSite
{
    kClusterTagWrong = 1,
    kClusterFormatUnknown = 2,
    kByteOffsetsShort = 3,
    kWordOffsetsShort = 4,
    kDwordOffsetsShort = 5,
    kOffsetWidthUnknown = 6,
    kClusterCheckDiffers = 7,
    kOffsetsInconsistent = 8,
    // A packed entry met while a record, a field or the back-references are read. Raised instead of
    // ending the program, so that the command is refused and every other unsaved change is kept.
    kEntryTooShort = 9,
    kEntryUndecodable = 10,
    kFieldUndecodable = 11,
    kBackReferencesUnreadable = 12,
};

enum ERegisterErrorSite
{
    kRegisterTagWrong = 1,
    kRegisterFormatUnknown = 2,
    kClusterNumberWrong = 3,
    kTokenFieldUnknown = 4,
    // Counts that the reader refuses before it allocates or reads what they announce.
    kIndexesNotReadable = 5,
    kFavouritesNotReadable = 6,
};

enum EHookErrorSite
{
    kHookMarkerWrong = 1,
    kHookFormatUnknown = 2,
};
