#pragma once
// A text file read whole, with the file layer's rules: only a regular file, opened for reading
// alone and without waiting. Failures raise EInOutError.

#include <string>

// Every byte of the existing file `name`.
std::string ReadTextFile(const std::string& name);
