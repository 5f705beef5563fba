/*
 * Composes the whole message when the error is constructed, with the place in front of it when
 * there is one.
 */
#include "tools/rc/Error.h"

namespace rc {

std::string SourceLocation::ToString() const
{
    if (!file) return "<command line>";
    return *file + ":" + std::to_string(line);
}

CRcError::CRcError(const SourceLocation& where, const std::string& message)
    : std::runtime_error(where.ToString() + ": error: " + message)
{
}

CRcError::CRcError(const std::string& message) : std::runtime_error("error: " + message) {}

} // namespace rc
