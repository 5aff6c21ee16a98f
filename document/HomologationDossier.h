#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FileIdentity.h"
#include "HomologationElementList.h"
#include "NewFileCounter.h"
#include "UserText.h"

namespace zandavo {

class TFileWriter;

// What ParseLines does with option lines ("ViewStyle=", "ActiveElement=") outside sections: a file
// applies them; pasted text may choose to ignore them.
enum TOptionLines : std::uint8_t { olApply, olIgnore };

// The open homologation file: its ordered elements, file name, modified state, element list view
// style and the name of the element shown last.
class THomologationDossier
{
public:
    // Reads the file; an empty name, or a name of a file that does not exist, starts a new document
    // and counts it on newFiles for the "Homologation n" title (without a counter it is the first).
    // Throws TFileError when the file cannot be read.
    explicit THomologationDossier(const std::string &fileName = std::string(),
                                  TNewFileCounter *newFiles = nullptr);
    // A document's text kept while it had unsaved changes: opens modified under fileName, which
    // is not read (a document without a name is counted like a new one).
    THomologationDossier(const std::string &fileName, std::string_view keptText,
                         TNewFileCounter *newFiles = nullptr);
    THomologationDossier(const THomologationDossier &) = delete;
    THomologationDossier &operator=(const THomologationDossier &) = delete;

    void LoadFromFile(const std::string &fileName);
    // Empties the list, reads the lines as a file's, then applies the rule for legacy dossier
    // files.
    void ReadLines(const std::vector<std::string> &lines);
    // The same from a file's bytes (CR, LF or CR LF line ends; a leading UTF-8 byte-order mark is
    // skipped; the text ends at the first NUL byte, which adds a warning naming sourceName, as a
    // last line without line end does).
    void ReadText(std::string_view bytes, const std::string &sourceName = std::string());
    // Appends the elements found in the lines to the list (the list is not emptied).
    void ParseLines(const std::vector<std::string> &lines, TOptionLines options = olApply);

    // The file as lines, and as bytes with CR LF after every line.
    void WriteLines(std::vector<std::string> &out);
    std::string WriteText();
    // Writes the file through a temporary file (never a half-written file). Only on success the
    // file name is taken and every modified flag cleared, and the document counts as read
    // completely. Throws TFileError naming the file.
    void SaveToFile(const std::string &fileName);
    void SaveToFile(const std::string &fileName, const TFileWriter &writer);

    const std::string &FileName() const { return fileName_; }

    THomologationElementList &Elements() { return elements_; }
    const THomologationElementList &Elements() const { return elements_; }
    int Count() const { return elements_.Count(); }
    THomologationElement &Element(int index) { return elements_.Element(index); }
    const THomologationElement &Element(int index) const { return elements_.Element(index); }

    // First element whose name equals the given one, ASCII letters compared without case; -1 if
    // none.
    int IndexOfName(std::string_view name) const;
    bool HasKind(TElementType kind) const;
    // Whether an element of the kind may be added: not when the kind is one per file and the
    // document already holds one.
    bool CanAdd(TElementType kind) const;
    // Appends a new element, or returns nullptr (adding nothing) when it may not be added.
    THomologationElement *AddElement(const std::string &name, TElementType kind);
    void DeleteElement(int index);
    // The proposed name, or its base with the next free number; the kind's default name when empty.
    std::string UniqueName(TElementType kind, const std::string &proposed) const;

    // The file name, or "Homologation n" for a document never saved; FileTitleName without folder.
    std::string FileTitle() const;
    std::string FileTitleName() const;
    // The title of a document without a file, in place of "Homologation n" (a recovered copy
    // proposes "<folder>/<name> (recovered).hom"); Save As offers it.
    void SetUntitledTitle(std::string title) { untitledTitle_ = std::move(title); }

    bool IsModified() const;
    void SetModified(bool modified) { modified_ = modified; }
    void SetElementsModified(bool modified);

    // 0 normal icons, 1 small icons, 2 list; other stored values are kept as read.
    std::uint8_t ViewStyle() const { return viewStyle_; }
    void SetViewStyle(std::uint8_t style);

    const std::string &ActiveElement() const { return activeElement_; }
    void SetActiveElement(std::string name) { activeElement_ = std::move(name); }

    // Empties the document (file name, elements, modified flag); view style and active element
    // stay.
    void Clear();

    // Things the last read noticed but got over (text after a NUL byte...), one sentence each, for
    // the user to see.
    // In English, and as keys with arguments for the desktop program to translate.
    std::vector<std::string> Warnings() const;
    const std::vector<TText> &WarningTexts() const { return warnings_; }

    // Whether the file read was not taken whole: text after a NUL byte was ignored, or its last
    // line has no line end (this program always writes one: the file may have been cut short).
    // Writing over that file would replace bytes the document does not hold.
    bool WasReadIncompletely() const { return readIncompletely_; }
    // Text kept elsewhere (a recovery copy) that was found cut short: saving over the file asks
    // as for a file read in part.
    void MarkReadIncompletely() { readIncompletely_ = true; }

    // The file as this document last read or wrote it; nothing for a document never read from or
    // written to its file.
    const std::optional<TFileIdentity> &DiskIdentity() const { return diskIdentity_; }
    void SetDiskIdentity(std::optional<TFileIdentity> identity) { diskIdentity_ = identity; }
    // Whether the file was changed (or removed) by someone else since. A file that appeared where
    // the document had none counts as changed.
    TDiskChange DiskChange();

private:
    template <class Source>
    void Parse(Source &&source, TOptionLines options);
    void ReadShared(std::shared_ptr<const std::string> bytes, const std::string &sourceName);
    std::vector<std::string> HeaderLines() const;
    void ApplyLegacyRule(std::size_t lineCount, std::string_view text,
                         const std::vector<std::string> *lines);

    std::string fileName_;
    THomologationElementList elements_;
    bool modified_ = false;
    std::uint8_t viewStyle_ = 0;
    std::string activeElement_;
    std::vector<TText> warnings_;
    TNewFileCounter *newFiles_ = nullptr; // the counter of the run, if the document was given one
    bool readIncompletely_ = false;
    std::optional<TFileIdentity> diskIdentity_;
    std::string untitledTitle_;
    int newFileNumber_ = 0; // this document's number in the run when it was started without a file
};

} // namespace zandavo
