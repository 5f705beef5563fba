#pragma once
// The named lists that a database document holds, in the order in which it registers them and so
// stores them: every registers document (the breeding database and the two lookup databases) holds
// the first four, the breeding database all of them.

#include "platform/base/Types.h"

enum EDocumentNamedList
{
    kLabelSheetTypesList,
    kPrinterPaperConfigurationsList,
    kTextStylesList,
    kTitleHighlightStylesList,
    kExpenseTypesList,
    kIncomeTypesList,
    kVaccinationTypesList,
    kVatCodesList,
    kRegisteringBodiesList,
    kContactTitlesList,
    kPlacingsList,
    kClassTypesList,
    kKindsOfShowList,
    kShowStatusesList,
    kFirstDecodingFormatsList,
    kSecondDecodingFormatsList,
    kThirdDecodingFormatsList,
    kDocumentNamedListCount
};

// The lists of a lookup database.
inline constexpr int kRegistersNamedListCount = kTitleHighlightStylesList + 1;
// A registers section of format 0 stores no count: it holds this many lists in a breeding database,
// the registers lists alone in a lookup database.
inline constexpr int kFormat0DatabaseNamedListCount = 9;

struct CDocumentNamedListEntry
{
    EDocumentNamedList list;
    // The kind's words, with term placeholders; the VAT codes' words follow the "TaxIsVAT" preference
    // and are the tax words when it is off.
    LPCTSTR singular;
    LPCTSTR plural;
    UINT hashSize;
    // Held by the breeding database only.
    bool databaseOnly;
};

// One entry per list, in registration order.
extern const CDocumentNamedListEntry kDocumentNamedLists[kDocumentNamedListCount];
