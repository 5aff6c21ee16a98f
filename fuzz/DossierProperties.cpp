#include "DossierProperties.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "HomoDossier.h"
#include "LineText.h"

namespace zandavo::fuzz {

namespace {

struct TElementState {
    TElementType kind;
    std::string name;
    std::vector<std::string> lines;
    bool operator==(const TElementState &) const = default;
};

struct TDocumentState {
    std::vector<TElementState> elements;
    int viewStyle;
    std::string activeElement;
    bool operator==(const TDocumentState &) const = default;
};

void DropTrailingEmptyLines(std::vector<std::string> &lines)
{
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
}

// The document as a reader sees it. Empty lines at the end of an element are not content (the
// writer drops them, and the blank line after each written section reads back as one).
TDocumentState State(const THomologationDossier &dossier)
{
    TDocumentState state{{}, dossier.ViewStyle(), dossier.ActiveElement()};
    for (int i = 0; i < dossier.Count(); ++i) {
        const THomologationElement &e = dossier.Element(i);
        state.elements.push_back({e.Kind(), e.Name(), e.Lines()});
        DropTrailingEmptyLines(state.elements.back().lines);
    }
    return state;
}

bool IsHeaderLike(std::string_view line)
{
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

// The document a written file must read back as: what was written, in save-group order, with the
// change the format forces on lines that only the legacy rule can bring in (it takes every line
// of a file as content): a line that looks like a section header is written with a trailing
// blank. A line keyed "Element" after the kind line stays a content line.
TDocumentState ExpectedAfterRoundTrip(const TDocumentState &read)
{
    TDocumentState expected{{}, read.viewStyle, read.activeElement};
    for (int group = 1; group <= 4; ++group) {
        for (const TElementState &e : read.elements) {
            if (SaveGroup(e.kind) != group)
                continue;
            TElementState written{e.kind, e.name, {}};
            for (const std::string &line : e.lines)
                written.lines.push_back(IsHeaderLike(line) ? line + " " : line);
            DropTrailingEmptyLines(written.lines);
            expected.elements.push_back(std::move(written));
        }
    }
    return expected;
}

} // namespace

void CheckDossierBytes(std::string_view bytes)
{
    THomologationDossier first;
    first.ReadText(bytes, "input.hom");
    const TDocumentState read = State(first);
    for (const TElementState &e : read.elements) {
        for (const std::string &line : e.lines)
            Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                  "a content line holds a line break or NUL", line);
    }

    // The same bytes split into lines first (the path of ReadLines) give the same document.
    {
        THomologationDossier byLines;
        byLines.ReadLines(SplitLines(DecodeText(bytes).text));
        Check(State(byLines) == read, "ReadLines and ReadText disagree");
    }

    // Pasted text (ParseLines without option lines) appends the same elements to a document and
    // leaves its view style and active element alone. Where it finds no element in more than 40
    // lines, the file was a legacy dossier: one element holding every line.
    {
        THomologationDossier pasted;
        pasted.AddElement("Before", etNote);
        pasted.SetViewStyle(2);
        pasted.SetActiveElement("Before");
        const std::vector<std::string> lines = SplitLines(DecodeText(bytes).text);
        pasted.ParseLines(lines, olIgnore);
        TDocumentState got = State(pasted);
        Check(got.viewStyle == 2 && got.activeElement == "Before",
              "pasting changed the view style or the active element");
        Check(!got.elements.empty() && got.elements.front().name == "Before"
                  && got.elements.front().kind == etNote && got.elements.front().lines.empty(),
              "pasting changed the elements already there");
        got.elements.erase(got.elements.begin());
        if (got.elements.empty() && lines.size() > 40) {
            std::vector<std::string> all = lines;
            DropTrailingEmptyLines(all);
            Check(read.elements.size() == 1 && read.elements[0].kind == etClassicDossier
                      && read.elements[0].name == "Waterski Dossier"
                      && read.elements[0].lines == all,
                  "a file without elements is not read as one legacy dossier");
        } else {
            Check(got.elements == read.elements, "pasted text gives other elements than the file");
        }
    }

    const std::string text = first.WriteText();
    {
        std::vector<std::string> lines;
        first.WriteLines(lines);
        Check(JoinLines(lines) == text, "WriteLines and WriteText disagree");
    }
    Check(DecodeText(text).nulOffset == std::string_view::npos, "a written file holds a NUL");

    THomologationDossier second;
    second.ReadText(text, "written.hom");
    Check(second.Warnings().empty(), "reading a written file gives warnings");
    Check(State(second) == ExpectedAfterRoundTrip(read),
          "a written file does not read back as the document");
    Check(second.WriteText() == text, "writing the reread document changes the file");
}

} // namespace zandavo::fuzz
