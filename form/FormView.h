#pragma once
// What the form needs of a front end: the texts of its edit fields, the colour of a program row
// and the same told in words, the caption, and where a program's link goes. Fields are named as in the layout table
// (Edit1..Edit164, PCEdit, SPEdit ...).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A colour in the form 0x00BBGGRR.
using TColour = std::uint32_t;

class IFormView {
public:
    virtual ~IFormView() = default;
    virtual std::u16string EditText(std::string_view field) const = 0;
    virtual void SetEditText(std::string_view field, const std::u16string& text) = 0;
    // Paints the eight program fields of row `word` (0..15); nothing gives them back the colour
    // of an edit field.
    virtual void SetRowColour(int word, std::optional<TColour> colour) = 0;
    // Gives the eight program fields of row `word` (0..15) the accessible description that tells
    // what its colour shows (empty: nothing), for a user who cannot see the colour.
    virtual void SetRowDescription(int word, std::u16string_view description) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    // Puts the front end's address with a program's link after its "#" (link: "rom=...") where
    // the user can paste it. Only the page has an address to link to and the command that
    // calls this (mnuCopyLink); the window keeps this default, which does nothing.
    virtual void CopyLink([[maybe_unused]] std::string_view link) {}
};
