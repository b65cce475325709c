#pragma once
// The two failures the program reports to the user. Each carries the system's message without
// a closing full stop; the one top-level handler adds it.

#include <stdexcept>
#include <string>

// A field's text that is not a binary field value.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file step, with the code of the I/O error table.
class EInOutError : public std::runtime_error {
public:
    EInOutError(int code, const std::string& message) : std::runtime_error(message), ErrorCode(code) {}
    int ErrorCode;
};
