// The examples' programs, built in from examples/*.rom (ExamplePrograms.h, made by the build)
// and held to the table of Examples.h when the program is compiled: every program has its
// entry, every entry its own program and its own menu entry.

#include "Examples.h"

namespace {

struct TExampleProgram {
    std::string_view File;
    std::array<Byte, RomSize> Bytes;
};

#include "ExamplePrograms.h"

using TProgram = std::array<Byte, RomSize>;

consteval std::array<const TProgram*, std::size(Examples)> ProgramsInMenuOrder()
{
    std::array<const TProgram*, std::size(Examples)> programs{};
    for (std::size_t i = 0; i < std::size(Examples); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (Examples[j].File == Examples[i].File || Examples[j].MenuName == Examples[i].MenuName)
                throw "two examples of Examples.h share a file or a menu entry";
        for (const TExampleProgram& program : ExamplePrograms)
            if (program.File == Examples[i].File)
                programs[i] = &program.Bytes;
        if (programs[i] == nullptr)
            throw "an example of Examples.h has no program in examples/";
    }
    return programs;
}

constexpr std::array<const TProgram*, std::size(Examples)> Programs = ProgramsInMenuOrder();
static_assert(std::size(ExamplePrograms) == std::size(Examples), "a program in examples/ has no entry in Examples.h");

}  // namespace

const TExample* ExampleOfMenu(std::string_view menuName)
{
    for (const TExample& example : Examples)
        if (example.MenuName == menuName)
            return &example;
    return nullptr;
}

std::span<const Byte, RomSize> ExampleProgram(const TExample& example) { return *Programs[&example - Examples]; }
