#pragma once
// The Windows initialisation file as the program reads it. Its section "intl" (the regional
// settings: "sLanguage", "iCountry", "sCurrency", "sDecimal", "sThousand", "iCurrency",
// "iNegCurr") comes from the user's locale: LC_ALL, else the category's own variable (LC_MESSAGES
// for the language and country, LC_MONETARY for the currency, LC_NUMERIC for the number symbols),
// else LANG. A key the locale does not give (the "C" locale, a locale that is not installed, a
// symbol without a Windows-1252 character) is absent. Other sections have no keys yet.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// TRUE and the value when the key is present; FALSE with `value` untouched when it is absent.
BOOL ReadWinIniValue(LPCTSTR section, LPCTSTR key, CString& value);

// Tests: from now on (section, key) holds `value`, or is absent when `value` is null.
void SetWinIniValueForTests(LPCTSTR section, LPCTSTR key, LPCTSTR value);
// Tests: the locale name ("en_US.UTF-8") that every category takes, or null for the environment.
void SetWinIniLocaleForTests(LPCTSTR localeName);
// Tests: forgets the values and the locale set above.
void ResetWinIniForTests();
