#pragma once
// The example programs that the menu of Ventrik's own opens, in the order shown: each by the
// name of its file in examples/, its menu entry (whose text, the catalogue's text of its name,
// is the example's title) and its description. Their bytes are built in from the files.

#include <array>
#include <span>
#include <string_view>

#include "Catalogue.h"
#include "RomFile.h"

struct TExample {
    consteval TExample(std::string_view file, std::string_view menuName, TTextKey description)
        : File(file), MenuName(menuName), Title(menuName), Description(description)
    {
    }

    std::string_view File;      // "multiply": examples/multiply.rom
    std::string_view MenuName;  // its entry in the submenu ExamplesMenuName
    TTextKey Title;             // the text of its menu entry
    TTextKey Description;       // what it does, what to set before running it, what it leaves
};

inline constexpr std::string_view ExamplesMenuName = "mnuExamples";

inline constexpr TExample Examples[] = {
    {"first", "mnuExampleFirst", "mnuExampleFirst.Description"},
    {"alu", "mnuExampleAlu", "mnuExampleAlu.Description"},
    {"operands", "mnuExampleOperands", "mnuExampleOperands.Description"},
    {"destinations", "mnuExampleDestinations", "mnuExampleDestinations.Description"},
    {"shift-pair", "mnuExampleShiftPair", "mnuExampleShiftPair.Description"},
    {"jumps", "mnuExampleJumps", "mnuExampleJumps.Description"},
    {"call", "mnuExampleCall", "mnuExampleCall.Description"},
    {"sum-loop", "mnuExampleSumLoop", "mnuExampleSumLoop.Description"},
    {"push-pop", "mnuExamplePushPop", "mnuExamplePushPop.Description"},
    {"carry-loop", "mnuExampleCarryLoop", "mnuExampleCarryLoop.Description"},
    {"multiply", "mnuExampleMultiply", "mnuExampleMultiply.Description"},
    {"max", "mnuExampleMax", "mnuExampleMax.Description"},
};

// The example whose menu entry is `menuName`, or null.
const TExample* ExampleOfMenu(std::string_view menuName);

// The program of an example, an entry of Examples: the 128 bytes of its file as the build found them.
std::span<const Byte, RomSize> ExampleProgram(const TExample& example);
