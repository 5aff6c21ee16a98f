/*
 * Feeds the format-file reader arbitrary lines with a character width taken from the first byte,
 * then checks each control it returns for row placement, height, width and field-kind rules. It
 * also checks that the file name derived from the first 300 bytes stays within one folder.
 */
#include "FormatFileProperties.h"

#include "FormatFile.h"
#include "FuzzCheck.h"
#include "LineText.h"

namespace zandavo::fuzz {

void CheckFormatFileInput(std::string_view input)
{
    if (input.empty())
        return;
    // Maps any byte to a width of 1 to 16: byte 35 gives 35 % 16 = 3, so the width is 4.
    const int charWidth = 1 + static_cast<unsigned char>(input.front()) % 16;
    input.remove_prefix(1);
    const std::vector<std::string> lines = SplitLines(input);
    for (const TFormatControl &c : ReadFormatFile(lines, charWidth)) {
        Check(c.firstRow >= 0 && c.firstRow <= c.lastRow, "a control ends above its start");
        // An empty line list is exempt, since no row index can lie below it.
        Check(c.lastRow < static_cast<int>(lines.size()) || lines.empty(),
              "a control below the last line");
        Check(c.top == c.firstRow * TFormatMetrics::kRowHeight, "a control off its row");
        Check(c.height
                  == TFormatMetrics::kRowHeight * (c.lastRow - c.firstRow)
                         + TFormatMetrics::kControlHeight,
              "a control of the wrong height");
        Check(c.left >= 0 && c.width >= 2 * charWidth, "a control without width");
        // Memo controls have a fixed width; every other kind must be a whole number of characters
        // wide.
        Check(c.kind == fkMemo ? c.width == TFormatMetrics::kMemoWidth : c.width % charWidth == 0,
              "a width that is no count of characters");
        Check(c.kind != fkMasked || !c.inputMask.empty(), "a masked field without mask");
        Check(c.kind == fkMasked || c.inputMask.empty(), "a mask on a field that is not masked");
        Check(c.kind == fkList || c.choices.empty(), "choices on a field that is no list");
    }
    const std::string name = FormatFileName(input.substr(0, 300));
    Check(name.find_first_of("/\\") == std::string::npos && name != "." && name != "..",
          "a format file name that leads to another folder", name);
}

} // namespace zandavo::fuzz
