/*
 * Turns a format file's lines into a list of placed form controls. ReadFormatFile finds the
 * "[Data]" line, maps the drop-down entries after it, and feeds each earlier line to a TLayout as
 * one row, in order. TLayout gathers characters into a pending text, emits a label when "[" opens
 * a field and a field when "]" closes it, and tracks the left edge and top in pixels. The other
 * helpers turn mask definitions into Qt masks and reduce stored format file names to a bare name.
 */
#include "FormatFile.h"

#include <algorithm>
#include <map>

#include "AsciiText.h"

namespace zandavo {

namespace {

struct TDataEntry {
    bool fixedList = false;
    std::vector<std::string> choices;
};

bool IsSectionLine(std::string_view line)
{
    // Only "[" and "]" as the very first and last characters make a section header; the line is
    // not trimmed first.
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// Keys compared without regard to ASCII letter case.
std::string Key(std::string_view name)
{
    std::string key(Trimmed(name));
    std::transform(key.begin(), key.end(), key.begin(), ToLowerAscii);
    return key;
}

// Reads from the line after "[Data]" to the next header. Lines without "=" are skipped, and
// emplace keeps the first of two entries with the same key. For "Country=L|FRA;GBR" the key is
// "country", fixedList is true and the choices are FRA and GBR, untrimmed.
std::map<std::string, TDataEntry> DataSection(const std::vector<std::string> &lines,
                                              std::size_t dataLine)
{
    std::map<std::string, TDataEntry> entries;
    for (std::size_t i = dataLine + 1; i < lines.size() && !IsSectionLine(lines[i]); ++i) {
        const std::string_view line = lines[i];
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string_view value = line.substr(equals + 1);
        const std::size_t bar = value.find('|');
        TDataEntry entry;
        entry.fixedList = EqualsNoCase(Trimmed(value.substr(0, bar)), "L");
        if (bar != std::string_view::npos) {
            std::string_view rest = value.substr(bar + 1);
            while (!rest.empty()) {
                // A trailing ";" yields no empty last choice, because the loop stops once nothing
                // is left, but ";;" does yield an empty one.
                const std::size_t end = std::min(rest.find(';'), rest.size());
                entry.choices.emplace_back(rest.substr(0, end));
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
        }
        entries.emplace(Key(line.substr(0, equals)), std::move(entry));
    }
    return entries;
}

std::string_view FirstLine(std::string_view definition)
{
    return Trimmed(definition.substr(0, definition.find('\n')));
}

class TLayout
{
public:
    TLayout(std::map<std::string, TDataEntry> data, int charWidth)
        : data_(std::move(data)), charWidth_(charWidth)
    {}

    // A row that ends outside a definition closes with a label, which is empty when nothing
    // follows the last field. A row that ends inside one adds a line break and leaves top_ on the
    // row where the definition began.
    void Line(std::string_view line, int row)
    {
        x_ = 0;
        for (char c : line) {
            if (!inside_ && c == '[') {
                Add(fkLabel, row);
                inside_ = true;
            } else if (inside_ && c == ']') {
                Add(FieldKind(), row);
                inside_ = false;
            } else {
                pending_ += c;
            }
        }
        if (inside_) {
            pending_ += '\n';
        } else {
            AddAlways(fkLabel, row);
            top_ = (row + 1) * TFormatMetrics::kRowHeight;
        }
    }

    std::vector<TFormatControl> Finish(int lastRow)
    {
        if (!pending_.empty())
            AddAlways(fkLabel, lastRow); // an unclosed definition shows as text
        return std::move(controls_);
    }

private:
    // The order matters: a first line starting with "#" or "0" is masked before the Memo test, and
    // any unmatched name, such as "Country", becomes a list.
    TFormatFieldKind FieldKind() const
    {
        const std::string_view first = FirstLine(pending_);
        if (EqualsNoCase(first, "Edit") || EqualsNoCase(first, "Alpha"))
            return fkEdit;
        if (EqualsNoCase(first, "Date"))
            return fkDate;
        if (!first.empty() && (first.front() == '#' || first.front() == '0'))
            return fkMasked;
        if (EqualsNoCase(first, "Memo"))
            return fkMemo;
        return fkList;
    }

    // An empty piece, as between "]" and a following "[", adds no control, but the next control's
    // top still moves to this row.
    void Add(TFormatFieldKind kind, int row)
    {
        if (!pending_.empty())
            AddAlways(kind, row);
        pending_.clear();
        top_ = row * TFormatMetrics::kRowHeight;
    }

    void AddAlways(TFormatFieldKind kind, int row)
    {
        TFormatControl control;
        control.kind = kind;
        control.text = std::move(pending_);
        pending_.clear();
        // For a field opened on row 2 and closed on row 4, top_ is 50, firstRow is 2 and height is
        // 4*25-50+21 = 71; a one-row control is 21 high.
        control.firstRow = top_ / TFormatMetrics::kRowHeight;
        control.lastRow = row;
        control.left = x_;
        control.top = top_;
        control.height = TFormatMetrics::kRowHeight * row - top_ + TFormatMetrics::kControlHeight;
        // The text length plus two characters of charWidth: "Name:" with charWidth 8 gives (5+2)*8
        // = 56 pixels.
        control.width =
            kind == fkMemo
                ? TFormatMetrics::kMemoWidth
                : (static_cast<int>(std::min<std::size_t>(control.text.size(), kMaxCharacters)) + 2)
                      * charWidth_;
        if (kind == fkMasked)
            control.inputMask = InputMaskOf(FirstLine(control.text));
        if (kind == fkList) {
            // The field's trimmed first line, compared without case, selects the "[Data]" entry;
            // with no entry, fixedList stays false and there are no choices.
            const auto entry = data_.find(Key(FirstLine(control.text)));
            if (entry != data_.end()) {
                control.fixedList = entry->second.fixedList;
                control.choices = entry->second.choices;
            }
        }
        // The next control on the row starts at this one's right edge; x_ goes back to 0 at each
        // new row.
        x_ += control.width;
        controls_.push_back(std::move(control));
    }

    // Keeps the widths of a damaged file's endless definition within what a widget can be.
    static constexpr std::size_t kMaxCharacters = 10000;

    std::map<std::string, TDataEntry> data_;
    int charWidth_;
    std::vector<TFormatControl> controls_;
    std::string pending_;
    bool inside_ = false;
    int x_ = 0;
    int top_ = 0;
};

} // namespace

std::vector<TFormatControl> ReadFormatFile(const std::vector<std::string> &lines, int charWidth)
{
    // Without a "[Data]" line, compared without case and untrimmed, every line is a row and no
    // list has choices.
    std::size_t dataLine = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (EqualsNoCase(lines[i], "[Data]")) {
            dataLine = i;
            break;
        }
    }
    TLayout layout(dataLine < lines.size() ? DataSection(lines, dataLine)
                                           : std::map<std::string, TDataEntry>{},
                   charWidth);
    for (std::size_t i = 0; i < dataLine; ++i)
        layout.Line(lines[i], static_cast<int>(i));
    // The last row is the one before "[Data]", or 0 when there are no rows.
    return layout.Finish(dataLine == 0 ? 0 : static_cast<int>(dataLine) - 1);
}

std::string InputMaskOf(std::string_view definition)
{
    std::string mask;
    for (char c : definition) {
        // "A-##" gives "\A-99": the digits become required digits, and a letter that has a meaning
        // in Qt's masks is escaped.
        if (c == '#' || c == '0') {
            mask += '9'; // a digit, required
            continue;
        }
        // Letters and signs that Qt's masks give a meaning are written as themselves.
        static constexpr std::string_view kMaskCharacters = "AaNnXx90Dd#HhBb><!{}[]\\;";
        if (kMaskCharacters.find(c) != std::string_view::npos)
            mask += '\\';
        mask += c;
    }
    return mask;
}

std::string FormatFileName(std::string_view storedValue)
{
    const std::string_view trimmed = Trimmed(storedValue);
    // Both separators count, so "C:\forms\Club fmt.txt" gives "Club fmt.txt" and "forms/" gives an
    // empty name.
    const std::size_t slash = trimmed.find_last_of("/\\");
    const std::string_view name =
        slash == std::string_view::npos ? trimmed : trimmed.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        return {};
    return std::string(name);
}

std::string FormatFileValue(const std::vector<std::string> &elementLines)
{
    // Only the first line keyed "FormatFile" counts: an empty value there ends the search with the
    // shipped form, even when a later line names one.
    for (const std::string &line : elementLines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos
            && EqualsNoCase(Trimmed(std::string_view(line).substr(0, equals)), "FormatFile")) {
            const std::string_view value = Trimmed(std::string_view(line).substr(equals + 1));
            if (!value.empty())
                return std::string(value);
            break;
        }
    }
    return std::string(kDefaultFormatFile);
}

} // namespace zandavo
