#pragma once
// The error of a command line the trace runner cannot act on.

#include <stdexcept>

// The message says why; the runner prints it with the usage line and exits with status 2.
class ETraceArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
