#include "PageFiles.h"

#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include "InOutError.h"

namespace {

constexpr const char* FilesFolder = "/files";
constexpr mode_t FolderMode = 0777;

// 0 once the page has the file, or the I/O error code of a write the browser refused.
// The bodies of EM_JS are JavaScript, which the C++ formatter would mangle.
// clang-format off
EM_ASYNC_JS(int, PageDeliver, (const char16_t* name, int length), {
    return await Module.page.deliver(UTF16ToString(name, 2 * length));
});
// clang-format on

void Deliver(const std::u16string& name)
{
    if (const int code = PageDeliver(name.data(), static_cast<int>(name.size())); code != 0)
        throw InOutError(code);
}

}  // namespace

PageFiles::PageFiles()
{
    ::mkdir(FilesFolder, FolderMode);
    ::chdir(FilesFolder);
}

void PageFiles::LoadProgram(TMachineState& state, const std::u16string& name) { Host.LoadProgram(state, name); }

void PageFiles::SaveProgram(const TMachineState& state, const std::u16string& name)
{
    Host.SaveProgram(state, name);
    Deliver(name);
}

void PageFiles::SaveReport(const std::u16string& name, const TReportRows& rows)
{
    Host.SaveReport(name, rows);
    Deliver(name);
}
