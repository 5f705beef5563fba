#pragma once
// The user's regional settings as the defaults of the country-dependent preferences see them:
// language, country, currency symbol and formats, number symbols. Each query reads the section
// "intl" of the Windows initialisation file once and keeps its answer until exit, so changes made
// while the program runs are not seen.
//
// Currency patterns are written in the letters of the amount formats: S the currency symbol, X the
// whole units, Y the hundredths; other characters stand for themselves.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// "sLanguage" (default "ENG"), upper-cased: one of ENG, ENT, ENZ, ENJ, ENI, ENL, ENA, ENW.
BOOL IsBritishEnglishLanguage();
// "sLanguage", upper-cased: ENC or ENU.
BOOL IsNorthAmericanEnglishLanguage();

// "iCountry", by default 1 for North American English and 44 otherwise.
BOOL IsCountryUnitedKingdom();
BOOL IsCountryUnitedStatesOrCanada();
// One of the 26 European dialling codes, the United Kingdom's included.
BOOL IsCountryEuropean();
// The value of the country's term ("Country_France" ...; "Country_UnitedKingdom" for any country
// the program does not name), as the terms stood at the first call.
CString LocalCountryName();

// "sCurrency" (default the pound sign), "sDecimal" ("."), "sThousand" (","); at most 127 characters.
CString GetCurrencySymbol();
CString GetDecimalSymbol();
CString GetThousandSymbol();
// Always 3.
int GetCurrencyGroupDigits();
// By "iCurrency" (default 0): "SX.Y", "X.YS", "S X.Y" or "X.Y".
CString GetPositiveCurrencyFormat();
// By "iNegCurr" (default 0): "(SX.Y)" and the ten other patterns of the negative formats.
CString GetNegativeCurrencyFormat();

// Tests: every query reads the settings again at its next call.
void ResetRegionalSettingsForTests();
