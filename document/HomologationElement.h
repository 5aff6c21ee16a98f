#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ElementType.h"

namespace zandavo {

class THomologationDossier;

// One element of a homologation file: a named section with its kind and its content lines, kept
// exactly as read or as last stored by the element's editor.
class THomologationElement
{
public:
    THomologationElement(THomologationDossier *owner, std::string name)
        : owner_(owner), name_(std::move(name))
    {}
    THomologationElement(const THomologationElement &) = delete;
    THomologationElement &operator=(const THomologationElement &) = delete;

    THomologationDossier *Owner() const { return owner_; }

    TElementType Kind() const { return kind_; }
    void SetKind(TElementType kind) { kind_ = kind; }

    const std::string &Name() const { return name_; }
    // Sets the name as given, leaving the modified flag alone (Rename is the user's path).
    void SetName(std::string name) { name_ = std::move(name); }

    // The content lines, without the section header and the kind line.
    std::vector<std::string> &Lines()
    {
        MakeLines();
        return lines_;
    }
    const std::vector<std::string> &Lines() const
    {
        MakeLines();
        return lines_;
    }

    // For the file reader: the content lines as they stand in the file's text, each followed by
    // CR LF. They become separate strings only when Lines() is first asked for, so that opening
    // and saving a large file does not take every line apart and put it together again.
    void AdoptFileLines(std::shared_ptr<const std::string> text, std::string_view lines);

    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // Appends the element's section: header, kind line, content lines, one empty line. Trailing
    // empty content lines are removed from the element first, so they never accumulate.
    void WriteSection(std::vector<std::string> &out);
    // The same section as bytes, every line followed by CR LF.
    void AppendSection(std::string &text);

    // Takes the typed name, untrimmed, when its trimmed form differs from the current name (case
    // counts), and marks the element modified. Returns whether the name changed.
    bool Rename(const std::string &typedName);

    // "File title - element name": the title of the element's printed pages.
    std::string ElementCaption() const;

    // The settings group of the element's kind (its kind name), below the program's settings root;
    // editors keep their per-kind settings there ("etOfficials/UseOfficialList").
    std::string SettingsKey() const;

    // Bytes the section takes when written, for reserving the output.
    std::size_t SectionSizeHint() const;
    // The first content lines as text (CR LF after each), whole lines of at most maxBytes in all,
    // without taking the rest apart: what a viewer of a huge element shows.
    std::string ContentPrefix(std::size_t maxBytes) const;

private:
    template <class Sink>
    void EmitSection(Sink &&add);
    void MakeLines() const
    {
        if (fileText_)
            SplitFileLines();
    }
    void SplitFileLines() const;
    void DropTrailingEmptyLines();
    std::string HeaderLine() const;

    THomologationDossier *owner_;
    TElementType kind_ = etUnknown;
    std::string name_;
    mutable std::vector<std::string> lines_;
    // While set, the content lines are fileLines_, a part of the file's text that it keeps alive.
    mutable std::shared_ptr<const std::string> fileText_;
    mutable std::string_view fileLines_;
    bool modified_ = false;
};

} // namespace zandavo
