#pragma once
// The field ids of the accounting record type, for the type itself and for the record types whose
// follow-ups create accounting records.

namespace accounting_fields {

constexpr int kDate = 298;
constexpr int kContact = 299;
constexpr int kAnimal = 300;
constexpr int kCategory = 301;
constexpr int kNum = 302;
constexpr int kDescription = 303;
constexpr int kGrossExpense = 304;
constexpr int kNetExpense = 305;
constexpr int kVatExpense = 306;
constexpr int kGrossIncome = 307;
constexpr int kNetIncome = 308;
constexpr int kVatIncome = 309;
constexpr int kIsExpense = 310;
constexpr int kDatePaid = 311;
constexpr int kPaid = 312;
constexpr int kVatCode = 313;
constexpr int kVatRate = 314;
constexpr int kDateEntered = 315;
constexpr int kTimeEntered = 316;
constexpr int kUserContact = 317;
constexpr int kNotes = 5;

// The link ids of the three links.
constexpr int kContactLink = 23;
constexpr int kAnimalLink = 22;
constexpr int kUserContactLink = 31;

} // namespace accounting_fields
