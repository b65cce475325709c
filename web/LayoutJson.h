#pragma once
// The layout tables as one JSON document for the page, which builds the bench from it.

#include <string>

// {"width", "height", "labels": [...], "controls": [...], "grids": [...], "menu": [...],
// "menuKey", "tabOrder": [...]}; controls and grids carry their accessible names, grids their
// descriptions; every text escaped to ASCII.
std::string LayoutJson();
