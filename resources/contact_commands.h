#pragma once
// Ids of the captions of a contact's related-record selections (contact_commands.rc2). Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDS_CONTACT_RELATED_OWNED 11360
#define IDS_CONTACT_RELATED_BRED 11361
#define IDS_CONTACT_RELATED_PURCHASED 11362
#define IDS_CONTACT_RELATED_SOLD 11363
#define IDS_CONTACT_RELATED_JUDGED 11364
#define IDS_CONTACT_RELATED_VET 11365
#define IDS_CONTACT_RELATED_VACCINATIONS 11366
#define IDS_CONTACT_RELATED_APPOINTMENTS 11367
#define IDS_CONTACT_RELATED_ACCOUNTING 11368
