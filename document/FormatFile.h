#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zandavo {

// A format file draws a form in characters: each line before "[Data]" is a row of the form, text
// between "[" and "]" specifies a field (it may run over several lines) and the other text is
// shown as labels. The "[Data]" section names the choices of the drop-down fields:
// "Country=L|FRA;GBR" ("L": only these choices; any other style: free text with these choices).
// Texts are Windows-1252 bytes.

enum TFormatFieldKind : std::uint8_t {
    fkLabel,
    fkEdit,   // "Edit" or "Alpha"
    fkDate,   // "Date"
    fkMasked, // begins with "#" or "0": digits where those stand
    fkMemo,   // "Memo"
    fkList,   // any other name: the choices of the "[Data]" entry of that name
};

struct TFormatControl {
    TFormatFieldKind kind = fkLabel;
    std::string text; // the label's text, or the field's whole definition
    int firstRow = 0; // the row its top stands on
    int lastRow = 0;  // the row it ends on
    int left = 0;     // pixels
    int top = 0;
    int width = 0;
    int height = 0;
    std::string inputMask;            // fkMasked: the mask in Qt's syntax
    bool fixedList = false;           // fkList: only its choices
    std::vector<std::string> choices; // fkList
};

// Geometry of the form in pixels.
struct TFormatMetrics {
    static constexpr int kRowHeight = 25;
    static constexpr int kControlHeight = 21; // a control of one row
    static constexpr int kMemoWidth = 600;
};

// The controls of the form the lines lay out, in the order they are met, placed for a font whose
// "g" is charWidth pixels wide.
std::vector<TFormatControl> ReadFormatFile(const std::vector<std::string> &lines, int charWidth);

// The input mask of a mask definition: "#" and "0" stand for a digit, every other character
// for itself.
std::string InputMaskOf(std::string_view definition);

// The name a stored "FormatFile" value may name: its part after the last "/" or "\"; empty when
// that is empty, "." or "..". A format file is only ever looked up by this name in the program's
// own folders.
std::string FormatFileName(std::string_view storedValue);

// The format file an element names: its "FormatFile" value, or the shipped form.
std::string FormatFileValue(const std::vector<std::string> &elementLines);
inline constexpr std::string_view kDefaultFormatFile = "Homo2003 fmt.txt";

} // namespace zandavo
