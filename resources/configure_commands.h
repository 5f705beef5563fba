#pragma once
// Ids of the Configure menu's commands of the database document. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.

#define ID_CONFIGURE_TERMINOLOGY 33122
#define ID_CONFIGURE_AUTOCOMPLETE_TERMS 33111
#define ID_CONFIGURE_PREFERENCES 33120
// The configured lists of the database.
#define ID_CONFIGURE_EXPENSE_TYPES 35190
#define ID_CONFIGURE_INCOME_TYPES 35192
#define ID_CONFIGURE_VAT_CODES 35202
#define ID_CONFIGURE_VACCINATION_TYPES 35193
#define ID_CONFIGURE_REGISTERING_BODIES 35194
#define ID_CONFIGURE_CONTACT_TITLES 33112
#define ID_CONFIGURE_CLASS_PLACINGS 35195
#define ID_CONFIGURE_CLASS_TYPES 35196
#define ID_CONFIGURE_KINDS_OF_SHOW 35197
#define ID_CONFIGURE_SHOW_STATUSES 35198
#define ID_CONFIGURE_DECODING_FORMATS 35199
#define ID_CONFIGURE_PHONE_FORMATS 33124
#define ID_CONFIGURE_ADDRESS_FORMATS 33123
#define ID_CONFIGURE_ACCOUNTS_SETUP 35188
// The list editors of the breeds and animal-titles databases, and the genetics configuration.
#define ID_CONFIGURE_BREEDS 35189
#define ID_CONFIGURE_TITLES 35201
#define ID_CONFIGURE_GENETICS 35191
