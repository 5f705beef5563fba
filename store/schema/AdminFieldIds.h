#pragma once
// The ids of the administration fields every record type has (CRecordSchema::AddAdminFields): when a
// record was made and last changed, which the record stamps and the record types' date lists sort by.

namespace admin_fields {

constexpr int kDateCreated = 436;
constexpr int kTimeCreated = 437;
constexpr int kDateUpdated = 438;
constexpr int kTimeUpdated = 439;

} // namespace admin_fields
