#include "TestFolder.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TBytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return TBytes(std::istreambuf_iterator<char>(in), {});
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TBytes Repeat(const TBytes& pattern, std::size_t times)
{
    TBytes bytes;
    for (std::size_t i = 0; i < times; ++i)
        bytes.insert(bytes.end(), pattern.begin(), pattern.end());
    return bytes;
}

TBytes Sequence(std::size_t size)
{
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

std::set<std::string> EntriesOf(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TTestFolder::TTestFolder()
{
    std::string pattern = (fs::temp_directory_path() / "ventrik-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    Root = pattern;
}

TTestFolder::~TTestFolder()
{
    RestoreLimits();
    for (int fd : HeldOpen)
        ::close(fd);
    // A folder a test locked is opened up again first, so that everything in it can go.
    std::error_code ignored;
    fs::permissions(Root, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (auto entry = fs::recursive_directory_iterator(Root, ignored); entry != fs::recursive_directory_iterator();
         entry.increment(ignored))
        if (entry->is_directory(ignored) && !entry->is_symlink(ignored))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Root, ignored);
}

std::string TTestFolder::Path(const std::string& relative) const { return (Root / relative).string(); }

std::string TTestFolder::MakeFile(const std::string& relative, const TBytes& bytes, unsigned mode)
{
    const std::string path = Path(relative);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }
    fs::permissions(path, static_cast<fs::perms>(mode));
    return path;
}

std::string TTestFolder::MakeFifo(const std::string& relative, const TBytes& waiting)
{
    const std::string path = Path(relative);
    if (::mkfifo(path.c_str(), 0666) != 0)
        throw std::runtime_error("cannot make the FIFO " + path);
    if (waiting.empty())
        return path;
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open the FIFO " + path);
    HeldOpen.push_back(fd);
    if (::write(fd, waiting.data(), waiting.size()) != static_cast<ssize_t>(waiting.size()))
        throw std::runtime_error("cannot fill the FIFO " + path);
    return path;
}

std::string TTestFolder::MakeSocket(const std::string& relative)
{
    const std::string path = Path(relative);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket name too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("cannot make a socket");
    HeldOpen.push_back(fd);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0)
        throw std::runtime_error("cannot bind the socket " + path);
    return path;
}

std::string TTestFolder::MakeLink(const std::string& relative, const std::string& target)
{
    const std::string path = Path(relative);
    fs::create_symlink(target, path);
    return path;
}

std::map<std::string, std::string> TTestFolder::Snapshot() const
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(Root)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) {
            entries[path] = "link " + fs::read_symlink(entry.path()).string();
            continue;
        }
        struct stat st {};
        ::lstat(path.c_str(), &st);
        std::string description = std::to_string(st.st_mode) + " ";
        if (entry.is_regular_file()) {
            const TBytes bytes = ReadBytes(path);
            description.append(bytes.begin(), bytes.end());
        }
        entries[path] = description;
    }
    return entries;
}

void TTestFolder::LimitOpenFiles()
{
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ::close(lowestFree);
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    SavedLimits.emplace_back(RLIMIT_NOFILE, limit);
    limit.rlim_cur = static_cast<rlim_t>(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

void TTestFolder::LimitFileSize(rlim_t bytes)
{
    SavedHandler = std::signal(SIGXFSZ, SIG_IGN);
    SignalIgnored = true;
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    SavedLimits.emplace_back(RLIMIT_FSIZE, limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void TTestFolder::RestoreLimits()
{
    for (const auto& [resource, limit] : SavedLimits)
        ::setrlimit(resource, &limit);
    SavedLimits.clear();
    if (SignalIgnored)
        std::signal(SIGXFSZ, SavedHandler);
    SignalIgnored = false;
}
