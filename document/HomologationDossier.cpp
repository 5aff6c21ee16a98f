/*
 * Reads a homologation file into a list of elements, writes it back, and holds the document's
 * state: its name, modified flags, warnings from the last read and what the file on disk was.
 * Reading feeds TLineParser one line at a time. A "[Name]" header starts an element, the element's
 * first kind line sets its kind, and "=" lines outside element sections may set the view style and
 * the active element. ApplyLegacyRule then turns a long file with no elements into one dossier.
 * Writing puts the sections in save-group order and the "[Software]" and "[Options]" header last.
 */
#include "HomologationDossier.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "AsciiText.h"
#include "AtomicFileWriter.h"
#include "ElementSection.h"
#include "FileBytes.h"
#include "LineText.h"
#include "ProductInfo.h"

namespace zandavo {

namespace {

// A file of more than this many lines without any element is a legacy dossier file.
constexpr std::size_t kLegacyLineLimit = 40;

// The name the single element of a legacy file gets.
constexpr std::string_view kLegacyName = "Waterski Dossier";

// Reads lines one after the other into a document, as a file's lines are read. Given the file's
// text, an element's content lines that stand in it as one run of CR LF lines stay there (see
// THomologationElement::AdoptFileLines).
class TLineParser
{
public:
    // Without text, content lines are always copied as strings; with it, textRange must lie inside
    // *text, because its end bounds the look past each line for CR LF.
    TLineParser(THomologationDossier &dossier, TOptionLines options,
                std::shared_ptr<const std::string> text = {}, std::string_view textRange = {})
        : dossier_(dossier), list_(dossier.Elements()), options_(options), text_(std::move(text)),
          textEnd_(textRange.data() + textRange.size())
    {}

    // After the last line.
    void Finish() { FinishElement(); }

    void operator()(std::string_view line)
    {
        if (IsSectionHeader(line)) {
            Header(Trimmed(line.substr(1, line.size() - 2)));
            return;
        }
        if (current_) {
            // Once the section's kind is set, a line keyed "Element" is content like any other
            // (a note may hold "Element = 3").
            if (current_->Kind() == etUnknown && MayBeKindLine(line) && IsKindLine(line)) {
                KindLine(Trimmed(line.substr(line.find('=') + 1)));
                return;
            }
            Content(line);
            return;
        }
        // Lines before the first section, or after a reserved or dropped one, are options with
        // trimmed key and value; they are ignored unless options_ is olApply.
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && options_ == olApply)
            OptionLine(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }

private:
    // A quick look at the first letter spares the search for "=" in almost every content line.
    static bool MayBeKindLine(std::string_view line)
    {
        // The first character that IsTrimmed does not accept decides: only "E" or "e" can begin a
        // kind line, and a blank line never can.
        for (char c : line) {
            if (!IsTrimmed(c))
                return c == 'E' || c == 'e';
        }
        return false;
    }

    void Header(std::string_view name)
    {
        // The previous element's run has to be adopted before current_ moves on.
        FinishElement();
        // A reserved name ends the element before it without starting a new one, so the lines
        // after it are read as options.
        if (IsReservedSectionName(name)) {
            current_ = nullptr;
            return;
        }
        current_ = list_.Add(std::make_unique<THomologationElement>(&dossier_, std::string(name)));
        // Runs are tried only when the file's text is kept; ParseLines gives none, so its lines
        // are always copied.
        inRun_ = text_ != nullptr;
    }

    void Content(std::string_view line)
    {
        if (inRun_) {
            const char *after = line.data() + line.size();
            // In "A\r\nB\r\n" the lines A and B form one run reaching past the second CR LF. A
            // line ending in LF alone, or one that does not start where the last ended because a
            // kind line between them was dropped, breaks the run.
            const bool endsWithCrLf = textEnd_ - after >= 2 && after[0] == '\r' && after[1] == '\n';
            const bool joinsRun = runBegin_ == nullptr || runEnd_ == line.data();
            if (endsWithCrLf && joinsRun) {
                if (!runBegin_)
                    runBegin_ = line.data();
                runEnd_ = after + 2;
                return;
            }
            // Another line end, or a dropped kind line before this one: the lines so far become
            // strings, and so do the following ones.
            inRun_ = false;
            // The run becomes strings before the present line is added, so content order is kept;
            // from here on the element's lines are all strings.
            if (runBegin_) {
                ForEachLine(Run(), [&](std::string_view l) { current_->Lines().emplace_back(l); });
                runBegin_ = runEnd_ = nullptr;
            }
        }
        current_->Lines().emplace_back(line);
    }

    std::string_view Run() const
    {
        return std::string_view(runBegin_, static_cast<std::size_t>(runEnd_ - runBegin_));
    }

    void FinishElement()
    {
        // Only an unbroken run that reaches the element's end is adopted; a broken run was already
        // turned into strings.
        if (current_ && inRun_ && runBegin_)
            current_->AdoptFileLines(text_, Run());
        inRun_ = false;
        runBegin_ = runEnd_ = nullptr;
    }

    void KindLine(std::string_view kindName)
    {
        // The first kind line of a section sets its kind and is not kept among the content lines.
        const TElementType kind = KindFromName(kindName);
        if (kind == etUnknown) {
            // A kind this program does not know: the section is dropped with its content.
            list_.Delete(list_.Count() - 1);
            current_ = nullptr;
            // Clearing the run state keeps nothing of the dropped section from being adopted when
            // the next header arrives.
            inRun_ = false;
            runBegin_ = runEnd_ = nullptr;
            return;
        }
        current_->SetKind(kind);
    }

    void OptionLine(std::string_view key, std::string_view value)
    {
        if (EqualsNoCase(key, "ViewStyle")) {
            const auto style = ParseDecimal(value);
            // A value that does not parse or lies outside 0..255, such as "x" or "300", gives
            // style 0.
            dossier_.SetViewStyle(style && *style >= 0 && *style <= 255
                                      ? static_cast<std::uint8_t>(*style)
                                      : std::uint8_t{0});
        } else if (EqualsNoCase(key, "ActiveElement")) {
            dossier_.SetActiveElement(std::string(value));
        }
    }

    THomologationDossier &dossier_;
    THomologationElementList &list_;
    TOptionLines options_;
    THomologationElement *current_ = nullptr; // always the last element of the list when set
    std::shared_ptr<const std::string> text_;
    const char *textEnd_;
    bool inRun_ = false;
    const char *runBegin_ = nullptr; // the current element's content lines so far, as one run
    const char *runEnd_ = nullptr;
};

} // namespace

THomologationDossier::THomologationDossier(const std::string &fileName, TNewFileCounter *newFiles)
    : newFiles_(newFiles)
{
    // LoadFromFile may throw TFileError, and then no document is made.
    LoadFromFile(fileName);
}

THomologationDossier::THomologationDossier(const std::string &fileName, std::string_view keptText,
                                           TNewFileCounter *newFiles)
    : newFiles_(newFiles)
{
    // The text is not what the named file holds, so the document starts modified; with no name it
    // takes the next new-file number for its title.
    if (fileName.empty())
        newFileNumber_ = newFiles_ ? newFiles_->Next() : 1;
    ReadText(keptText);
    fileName_ = fileName;
    modified_ = true;
}

void THomologationDossier::LoadFromFile(const std::string &fileName)
{
    bool exists = false;
    if (!fileName.empty()) {
        std::error_code ec;
        // A file whose existence cannot even be checked is read, so that the reason is reported.
        exists = std::filesystem::exists(PathFromUtf8(fileName), ec) || ec;
    }
    if (exists) {
        // Taken before reading: a change while reading shows as a change later.
        std::optional<TFileIdentity> identity = StatFile(fileName);
        // Throws before anything changes.
        auto bytes = std::make_shared<const std::string>(ReadFileBytes(fileName));
        if (identity)
            identity->hash = HashBytes(*bytes);
        ReadShared(std::move(bytes), fileName);
        diskIdentity_ = identity;
    } else {
        diskIdentity_.reset();
        // A name that does not exist gives an empty document numbered like an untitled one, which
        // keeps the name so that saving writes there.
        newFileNumber_ = newFiles_ ? newFiles_->Next() : 1;
        warnings_.clear();
        readIncompletely_ = false;
        ReadLines({});
    }
    fileName_ = fileName;
    modified_ = false;
}

template <class Source>
void THomologationDossier::Parse(Source &&source, TOptionLines options)
{
    // The parser gets no text, so every content line is copied.
    TLineParser parser(*this, options);
    source(parser);
    parser.Finish();
}

void THomologationDossier::ParseLines(const std::vector<std::string> &lines, TOptionLines options)
{
    Parse(
        [&](TLineParser &parser) {
            for (const std::string &line : lines)
                parser(line);
        },
        options);
}

void THomologationDossier::ReadLines(const std::vector<std::string> &lines)
{
    elements_.Clear();
    ParseLines(lines);
    // Passing the lines spares ApplyLegacyRule from splitting a text again.
    ApplyLegacyRule(lines.size(), {}, &lines);
}

void THomologationDossier::ReadText(std::string_view bytes, const std::string &sourceName)
{
    ReadShared(std::make_shared<const std::string>(bytes), sourceName);
}

std::vector<std::string> THomologationDossier::Warnings() const
{
    std::vector<std::string> english;
    for (const TText &warning : warnings_)
        english.push_back(EnglishText(warning));
    return english;
}

void THomologationDossier::ReadShared(std::shared_ptr<const std::string> bytes,
                                      const std::string &sourceName)
{
    warnings_.clear();
    const TDecodedText decoded = DecodeText(*bytes);
    const TTextArg where =
        sourceName.empty() ? TTextArg(TTextKey::TheText) : TTextArg("\"" + sourceName + "\"");
    // At most one warning is given: a NUL byte takes precedence over a missing final line end.
    if (decoded.nulOffset != std::string_view::npos) {
        warnings_.push_back(
            {TTextKey::NulByteIgnored,
             {where, std::to_string(decoded.nulOffset), std::to_string(decoded.ignoredBytes)}});
    } else if (!decoded.text.empty() && decoded.text.back() != '\n'
               && decoded.text.back() != '\r') {
        warnings_.push_back({TTextKey::NoLineEnd, {where}});
    }
    // SaveToFile clears this flag again.
    readIncompletely_ = !warnings_.empty();
    elements_.Clear();
    std::size_t lineCount = 0;
    // The parser gets the shared bytes with the decoded text, so an element that adopts a run is
    // handed the bytes with it.
    TLineParser parser(*this, olApply, bytes, decoded.text);
    ForEachLine(decoded.text, [&](std::string_view line) {
        ++lineCount;
        parser(line);
    });
    parser.Finish();
    ApplyLegacyRule(lineCount, decoded.text, nullptr);
}

void THomologationDossier::ApplyLegacyRule(std::size_t lineCount, std::string_view text,
                                           const std::vector<std::string> *lines)
{
    // Files of the oldest program versions hold nothing but the dossier form's lines.
    if (elements_.Count() != 0 || lineCount <= kLegacyLineLimit)
        return;
    THomologationElement *legacy =
        elements_.Add(std::make_unique<THomologationElement>(this, std::string(kLegacyName)));
    legacy->SetKind(etClassicDossier);
    legacy->Lines() = lines ? *lines : SplitLines(text);
}

std::vector<std::string> THomologationDossier::HeaderLines() const
{
    std::string active = activeElement_;
    for (char &c : active) {
        // A line break or NUL would split the written value, so each becomes a space; the stored
        // name is not changed.
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return {"[Software]",
            "Software=" + ProductName(),
            "Version=" + ProductVersion(),
            "",
            "[Options]",
            "ViewStyle=" + std::to_string(viewStyle_),
            "ActiveElement=" + active,
            ""};
}

void THomologationDossier::WriteLines(std::vector<std::string> &out)
{
    // Groups 1 to 4 in turn put dossiers first, then officials, courses and tables, then notes, in
    // list order within each group; etUnknown elements are in group 0 and are not written.
    for (int group = 1; group <= 4; ++group) {
        for (int i = 0; i < elements_.Count(); ++i) {
            THomologationElement &element = elements_[i];
            if (SaveGroup(element.Kind()) == group)
                element.WriteSection(out);
        }
    }
    for (std::string &line : HeaderLines())
        out.push_back(std::move(line));
}

std::string THomologationDossier::WriteText()
{
    const std::vector<std::string> header = HeaderLines();
    // Two bytes of line end are counted per header line; the sum only sizes the reserve, so the
    // text may still grow past it.
    std::size_t size = 0;
    for (const std::string &line : header)
        size += line.size() + 2;
    for (int i = 0; i < elements_.Count(); ++i)
        size += elements_[i].SectionSizeHint();
    std::string text;
    text.reserve(size);
    for (int group = 1; group <= 4; ++group) {
        for (int i = 0; i < elements_.Count(); ++i) {
            THomologationElement &element = elements_[i];
            if (SaveGroup(element.Kind()) == group)
                element.AppendSection(text);
        }
    }
    text += JoinLines(header);
    return text;
}

void THomologationDossier::SaveToFile(const std::string &fileName)
{
    SaveToFile(fileName, TAtomicFileWriter());
}

void THomologationDossier::SaveToFile(const std::string &fileName, const TFileWriter &writer)
{
    // The text is built before writing; if the writer throws, the name, identity and flags stay as
    // they were.
    const std::string text = WriteText();
    writer.WriteFile(fileName, text);
    // The identity is taken after the write, with the hash of the text written, so the document's
    // own save does not later show as a change on disk.
    diskIdentity_ = StatFile(fileName);
    if (diskIdentity_)
        diskIdentity_->hash = HashBytes(text);
    fileName_ = fileName;
    // Element flags are cleared too, or IsModified would still report the saved document as
    // changed.
    SetElementsModified(false);
    modified_ = false;
    readIncompletely_ = false;
}

int THomologationDossier::IndexOfName(std::string_view name) const
{
    for (int i = 0; i < elements_.Count(); ++i) {
        // Names compare without ASCII case, so "Note" and "NOTE" clash; the first match wins and
        // -1 means none.
        if (EqualsNoCase(elements_[i].Name(), name))
            return i;
    }
    return -1;
}

bool THomologationDossier::HasKind(TElementType kind) const
{
    for (int i = 0; i < elements_.Count(); ++i) {
        if (elements_[i].Kind() == kind)
            return true;
    }
    return false;
}

bool THomologationDossier::CanAdd(TElementType kind) const
{
    return !IsOnePerFile(kind) || !HasKind(kind);
}

THomologationElement *THomologationDossier::AddElement(const std::string &name, TElementType kind)
{
    // A refused kind gives nullptr and leaves the document unmodified; the name is not checked for
    // uniqueness here.
    if (!CanAdd(kind))
        return nullptr;
    THomologationElement *element =
        elements_.Add(std::make_unique<THomologationElement>(this, name));
    element->SetKind(kind);
    modified_ = true;
    return element;
}

void THomologationDossier::DeleteElement(int index)
{
    elements_.Delete(index);
    modified_ = true;
}

std::string THomologationDossier::UniqueName(TElementType kind, const std::string &proposed) const
{
    std::string base;
    std::string candidate;
    long long number = 1;
    if (proposed.empty()) {
        base = DefaultElementName(kind);
        candidate = base;
    } else {
        // Trailing digits are split off: "Course 3" gives base "Course" and number 3, so if it is
        // taken the next tries are "Course 4" and "Course 5"; "Note" goes on with "Note 2".
        std::size_t digitsAt = proposed.size();
        while (digitsAt > 0 && proposed[digitsAt - 1] >= '0' && proposed[digitsAt - 1] <= '9')
            --digitsAt;
        if (digitsAt < proposed.size()) {
            base = std::string(Trimmed(std::string_view(proposed).substr(0, digitsAt)));
            // When ParseDecimal gives nothing for the digits, the count goes on from 1.
            number = ParseDecimal(std::string_view(proposed).substr(digitsAt)).value_or(0);
        } else {
            base = proposed;
        }
        candidate = proposed;
    }
    // The proposed name itself is tried first and returned when it is free.
    while (IndexOfName(candidate) >= 0) {
        ++number;
        candidate = base + " " + std::to_string(number);
    }
    return candidate;
}

std::string THomologationDossier::FileTitle() const
{
    if (!fileName_.empty())
        return fileName_;
    if (!untitledTitle_.empty())
        return untitledTitle_;
    // An untitled document with no number of its own shows the counter's Count, or 0 when there is
    // no counter.
    const int number = newFileNumber_ > 0 ? newFileNumber_ : (newFiles_ ? newFiles_->Count() : 0);
    return "Homologation " + std::to_string(number);
}

std::string THomologationDossier::FileTitleName() const
{
    const std::string title = FileTitle();
    // The part after the last "/", "\" or ":", so "C:report" gives "report" and a title with none
    // of them stays whole.
    const std::size_t at = title.find_last_of("/\\:");
    return at == std::string::npos ? title : title.substr(at + 1);
}

bool THomologationDossier::IsModified() const
{
    // The document's own flag covers added and deleted elements and option changes; changes inside
    // an element show through that element's flag.
    if (modified_)
        return true;
    for (int i = 0; i < elements_.Count(); ++i) {
        if (elements_[i].IsModified())
            return true;
    }
    return false;
}

void THomologationDossier::SetElementsModified(bool modified)
{
    for (int i = 0; i < elements_.Count(); ++i)
        elements_[i].SetModified(modified);
}

void THomologationDossier::SetViewStyle(std::uint8_t style)
{
    // Setting the same style again does not mark the document modified.
    if (style == viewStyle_)
        return;
    viewStyle_ = style;
    modified_ = true;
}

TDiskChange THomologationDossier::DiskChange()
{
    // An untitled document has no file to compare.
    if (fileName_.empty())
        return TDiskChange::dcNone;
    // No identity means the file did not exist or could not be examined when it was read or saved,
    // so its appearing since then counts as a change.
    if (!diskIdentity_)
        return StatFile(fileName_) ? TDiskChange::dcChanged : TDiskChange::dcNone;
    // DiskChangeOf may update the stored identity when only the time or place changed.
    return DiskChangeOf(fileName_, *diskIdentity_);
}

void THomologationDossier::Clear()
{
    // The view style, active element, warnings and new-file number are left as they were.
    fileName_.clear();
    diskIdentity_.reset();
    untitledTitle_.clear();
    elements_.Clear();
    modified_ = false;
    readIncompletely_ = false;
}

} // namespace zandavo
