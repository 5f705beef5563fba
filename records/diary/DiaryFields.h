#pragma once
// The field ids of the appointment/task record type: one dated entry of the breeder's diary with its
// reminder, automatic deletion and repeat.

#include "store/schema/AdminFieldIds.h"

namespace diary_fields {

constexpr int kDescription = 270;
constexpr int kNotes = 5;
// The appointment's own moment; both must be given.
constexpr int kDate = 268;
constexpr int kTime = 269;
constexpr int kReminderDate = 271;
constexpr int kReminderTime = 272;
constexpr int kAutoDeleteDate = 273;
constexpr int kAutoDeleteTime = 274;
// Yes once the appointment's moment lies in the past; kept from Date and Time, never typed.
constexpr int kTakenPlace = 277;
constexpr int kAnimal = 275;
constexpr int kContact = 276;
// How many more times the appointment comes back (999 and more: for ever), and after how many minutes.
constexpr int kRepeatCount = 441;
constexpr int kRepeatPeriod = 442;
constexpr int kDone = 443;
constexpr int kOnlyAutoDeleteWhenDone = 444;
constexpr int kOnlyRemindWhenNotDone = 445;

using admin_fields::kDateCreated;
using admin_fields::kDateUpdated;
using admin_fields::kTimeCreated;
using admin_fields::kTimeUpdated;

} // namespace diary_fields
