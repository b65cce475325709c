#pragma once
// The bench in a language of the catalogue for as long as the object lives, Russian (the
// default) again afterwards. Made a fixture's first base class, it holds while the fixture
// builds its form or window:
//     class EnglishWindow : private TBenchIn<TLanguage::English>, public WindowFixture {};

#include "Catalogue.h"

template <TLanguage Language>
struct TBenchIn {
    TBenchIn() { ChooseBenchLanguage(Language); }
    ~TBenchIn() { ChooseBenchLanguage(TLanguage::Russian); }
    TBenchIn(const TBenchIn&) = delete;
    TBenchIn& operator=(const TBenchIn&) = delete;
};
