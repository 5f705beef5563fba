#pragma once
// Where a token came from, and the one error the compiler stops at.

#include <memory>
#include <stdexcept>
#include <string>

namespace rc {

struct SourceLocation
{
    std::shared_ptr<const std::string> file; // null for the command line
    int line = 0;

    std::string ToString() const;
};

// The compiler stops at the first error; what() reads "file:line: error: message".
class CRcError : public std::runtime_error
{
public:
    CRcError(const SourceLocation& where, const std::string& message);
    explicit CRcError(const std::string& message);
};

} // namespace rc
