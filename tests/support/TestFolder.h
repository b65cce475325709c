#pragma once
// A temporary folder for file tests, with helpers to make files, FIFOs, sockets and links and to
// lower the process's descriptor and file-size limits for one test (restored when the folder
// goes away).

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

TBytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path);  // empty when the file cannot be read
TBytes Repeat(const TBytes& pattern, std::size_t times);
TBytes Sequence(std::size_t size);  // 0, 1, 2, ... wrapping at 256
// The names in a folder.
std::set<std::string> EntriesOf(const std::string& folder);

class TTestFolder {
public:
    TTestFolder();
    ~TTestFolder();
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    std::string Path(const std::string& relative) const;
    std::string MakeFile(const std::string& relative, const TBytes& bytes, unsigned mode = 0644);
    // A FIFO; with bytes, the folder holds it open at both ends with those bytes waiting in it.
    std::string MakeFifo(const std::string& relative, const TBytes& waiting = {});
    // A listening local socket's name.
    std::string MakeSocket(const std::string& relative);
    // A symbolic link holding `target` as it is given.
    std::string MakeLink(const std::string& relative, const std::string& target);

    // Every entry below the folder: a file's mode and bytes, a link's target, a folder's mode.
    std::map<std::string, std::string> Snapshot() const;

    // Lowers the open-file limit to the lowest free descriptor: the next open fails (EMFILE).
    void LimitOpenFiles();
    // Lowers the file-size limit, with SIGXFSZ ignored so a write past it fails with EFBIG.
    void LimitFileSize(rlim_t bytes);
    void RestoreLimits();

private:
    std::filesystem::path Root;
    std::vector<int> HeldOpen;
    std::vector<std::pair<int, rlimit>> SavedLimits;
    bool SignalIgnored = false;
    void (*SavedHandler)(int) = nullptr;
};
