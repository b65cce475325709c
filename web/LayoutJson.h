#pragma once
// The layout tables as one JSON document for the page, which builds the bench from it.

#include <string>

// {"width", "height", "labels": [...], "controls": [...], "grids": [...], "menu": [...],
// "menuKey", "tabOrder": [...], "lang", "texts": {...}} in the bench's language; controls and
// grids carry their accessible names, grids their descriptions; "texts" holds the page's own
// (the boxes' titles and buttons, the name dialog, the program's link, the end of the session); every text escaped
// to ASCII.
std::string LayoutJson();
