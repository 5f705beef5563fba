#pragma once
// The stored form of one entry of a condition list (also the register's Find condition): a prefix with
// the condition's class code, then the condition's own stored form.

class CArchive;
class CFieldCondition;

// Stores `condition` behind its class code (0 for none), or reads a new condition of the code's class
// into it (null for code 0, which only `emptyAllowed` accepts). A condition that fails while it reads
// itself is deleted and the error passed on. Without `linksAllowed` a stored link condition is refused as
// damage.
void SerializeConditionEntry(CArchive& ar, CFieldCondition*& condition, bool emptyAllowed,
                             bool linksAllowed = true);
