#pragma once
// The folder part of a file name: the text up to and including its last "/", empty for a name
// without a folder (the current folder).

#include <string>

inline std::string FolderPart(const std::string& name)
{
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}
