#pragma once
// Machine records of random bytes, a fixed sequence for every run.

#include <cstddef>
#include <random>

#include "Unit11.h"

class RandomRecords {
public:
    // Every byte whole: fields and registers above 15, SP above 3, Flags bits 6 and 7.
    TMachineState Next()
    {
        TMachineState state;
        auto* bytes = reinterpret_cast<Byte*>(&state);
        for (std::size_t i = 0; i < sizeof state; ++i)
            bytes[i] = NextByte();
        return state;
    }

    // Every byte within its width, as the engine itself leaves them.
    TMachineState NextInRange()
    {
        TMachineState state = Next();
        auto* bytes = reinterpret_cast<Byte*>(&state);
        for (std::size_t i = 0; i < sizeof state; ++i)
            bytes[i] &= 15;
        state.SP &= 3;
        state.Flags = NextByte() & AluFlags;
        return state;
    }

    // Each byte at random whole or within its width.
    TMachineState NextMixed()
    {
        TMachineState state = Next();
        const TMachineState inRange = NextInRange();
        auto* bytes = reinterpret_cast<Byte*>(&state);
        const auto* narrow = reinterpret_cast<const Byte*>(&inRange);
        for (std::size_t i = 0; i < sizeof state; ++i)
            if (NextByte() & 1)
                bytes[i] = narrow[i];
        return state;
    }

    Byte NextByte() { return static_cast<Byte>(Engine()); }

private:
    std::mt19937 Engine{20261213};
};
