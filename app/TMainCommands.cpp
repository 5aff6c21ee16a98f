/*
 * Describes every command of the main window in one constant table of TCommandRow entries: menus,
 * tool bars, actions and Outside rows that only give a name a place. Each row carries a name, a
 * caption and hint marked by QT_TRANSLATE_NOOP for the TMainForm translation context without being
 * translated here, keys, icons, an enabled condition, the places it appears in, flags and a run
 * function that receives the main form and the row itself. SubMenu and ToolBar rows name in .holds
 * the place that other rows list in .places, so the table nests commands inside menus and bars.
 * MainCommands hands the table out read-only.
 */
#include "TMainCommands.h"

#include "TAboutBox.h"
#include "TElementListView.h"
#include "TFormElement.h"
#include "THelpWindow.h"
#include "TMainForm.h"
#include "TPrintCommands.h"
#include "TSerialReadingWindow.h"

#include <QApplication>
#include <QMetaObject>

namespace zandavo {

namespace {

using P = TPlaceId;
using E = TEnabledWhen;
using R = TRowType;

// The clipboard request ("cut", "copy", "paste") to the control that has the keyboard focus.
void SendStandardRequest(const char *request)
{
    // Cut, copy and paste go to whichever widget has the keyboard focus; when no widget of the
    // application has it, the request is dropped.
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    // The method is looked up by its full signature, so "copy" becomes "copy()". A focused widget
    // without such a slot or invokable, a button for instance, is skipped here, where invokeMethod
    // would fail and print a warning.
    const QByteArray signature = QByteArray(request) + "()";
    // Called without a connection type, so the method runs at once, the focused widget living in
    // the GUI thread.
    if (target->metaObject()->indexOfMethod(signature.constData()) >= 0)
        QMetaObject::invokeMethod(target, request);
}

// Lets PrintSketch and PrintFile share one call path for both targets: the row passes a member
// pointer and a target, and ActionPrintFileToPdf, with &TPrintCommands::PrintFile and
// TPrintTarget::Pdf, ends in w.Print().PrintFile(TPrintTarget::Pdf). The PrintElement rows make
// their calls in their own lambdas instead.
void Print(TMainForm &w, void (TPrintCommands::*command)(TPrintTarget), TPrintTarget target)
{
    // The print command is handed to TMainForm::RunCommand instead of being called directly, as in
    // every print row. The lambda captures w, command and target by reference, so it must not be
    // kept past this call.
    w.RunCommand([&] { (w.Print().*command)(target); });
}

// The one run function of every row NewRow makes: the row itself carries the element kind to add,
// so ActionNewNote adds etNote and ActionNewCableskiCourse4 adds etCableskiCourse4 through the
// same code.
void NewElement(TMainForm &w, const TCommandRow &row) { w.AddElement(row.kind); }

// A new-element command: its caption, hint, kind and places in the New element menus.
constexpr TCommandRow NewRow(const char *name, const char *caption, const char *hint,
                             TElementType kind, std::array<TPlace, 4> places,
                             std::uint8_t flags = rfNone)
{
    // Every new-element row is enabled by the same NewKindOffered condition and runs NewElement;
    // only name, texts, kind, places and flags differ, flags being rfNone unless given, as
    // rfNotInPopup is for the 4 buoys cableski course. Designated initializers must follow the
    // member order of TCommandRow, and the members not named keep their default initializers.
    return {.name = name,
            .caption = caption,
            .hint = hint,
            .kind = kind,
            .enabled = E::NewKindOffered,
            .places = places,
            .flags = flags,
            .run = NewElement};
}

// clang-format off
const TCommandRow kRows[] = {
    // The menu bar.
    {.type = R::SubMenu, .name = "MenuFile", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&File"), .places = {{{P::MenuBar, 0}}}, .holds = P::FileMenu},
    {.type = R::SubMenu, .name = "MenuEdit", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Edit"), .places = {{{P::MenuBar, 1}}}, .holds = P::EditMenu},
    {.type = R::SubMenu, .name = "MenuElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "E&lement"), .places = {{{P::MenuBar, 2}}}, .holds = P::ElementMenu},
    {.type = R::SubMenu, .name = "MenuDisplay", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Display"), .places = {{{P::MenuBar, 3}}}, .holds = P::DisplayMenu},
    {.type = R::SubMenu, .name = "MenuHelp", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Help"), .places = {{{P::MenuBar, 4}}}, .holds = P::HelpMenu},
    // The tool bars.
    {.type = R::ToolBar, .name = "ToolBarStandard", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Standard"), .holds = P::StandardBar},
    {.type = R::ToolBar, .name = "ToolBarEdit", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Edit"), .holds = P::EditBar},
    {.type = R::ToolBar, .name = "ToolBarDossier", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Dossier"), .holds = P::DossierBar},
    {.type = R::ToolBar, .name = "ToolBarDisplay", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Display"), .holds = P::DisplayBar},

    // File
    {.type = R::Outside, .name = "ActionStart", .places = {{{P::FileMenu, 0}}}},
    {.type = R::Outside, .name = "ActionNewFileWizard", .places = {{{P::FileMenu, 1}}}},
    {.name = "ActionNewDossier", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "New &empty file..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Create a new homologation file"),
     .keys = {Qt::CTRL | Qt::Key_N}, .icon = "file-new", .theme = "document-new", .places = {{{P::FileMenu, 1}, {P::StandardBar}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.NewFile(); }},
    {.name = "ActionOpenDossier", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Open..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Open a homologation file"),
     .keys = {Qt::CTRL | Qt::Key_O}, .icon = "file-open", .theme = "document-open", .places = {{{P::FileMenu, 1}, {P::StandardBar}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.OpenWithDialog(); }},
    {.type = R::SubMenu, .name = "MenuRecentFiles", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Open recent file"), .places = {{{P::FileMenu, 1}}}},
    {.name = "ActionCloseDossier", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Close"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Close the current homologation file"),
     .enabled = E::FileOpen, .places = {{{P::FileMenu, 2}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.CloseFile(); }},
    {.name = "ActionSaveDossier", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Save"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Save current homologation file"),
     .keys = {Qt::CTRL | Qt::Key_S}, .icon = "file-save", .theme = "document-save", .enabled = E::FileOpen,
     .places = {{{P::FileMenu, 2}, {P::StandardBar}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.Save(); }},
    {.name = "ActionSaveDossierAs", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Save &as..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Save current homologation file to another datafile"),
     .enabled = E::FileOpen, .places = {{{P::FileMenu, 2}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.SaveAs(); }},
    {.type = R::Outside, .name = "MenuMail", .icon = "mail", .theme = "mail-send", .places = {{{P::FileMenu, 3}, {P::StandardBar}}},
     .buttonName = "ButtonMail"},
    {.type = R::SubMenu, .name = "MenuPrint", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print"), .icon = "print", .theme = "document-print",
     .places = {{{P::FileMenu, 4}, {P::StandardBar}}}, .holds = P::PrintMenu,
     .buttonName = "ButtonPrint", .buttonCaption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print &element"), .buttonHint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print element")},
    {.name = "ActionQuit", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Quit"), .keys = {Qt::CTRL | Qt::Key_Q}, .standardKey = QKeySequence::Quit,
     .places = {{{P::FileMenu, 5}}}, .flags = rfQuitRole,
     .run = [](TMainForm &w, const TCommandRow &) { w.close(); }},

    // Printing: the shown element, its sketch, the whole file; on the printer or into a PDF.
    {.name = "ActionPrintElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print &element..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print current element"),
     .keys = {Qt::CTRL | Qt::Key_E}, .enabled = E::EditorShown, .places = {{{P::PrintMenu, 0}, {P::ElementMenu, 4}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.RunCommand([&] { w.Print().PrintElement(TPrintTarget::Printer); }); }},
    {.name = "ActionPrintElementNow", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print &element"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print current element"),
     .icon = "print", .theme = "document-print", .enabled = E::EditorShown, .places = {{{P::ListPopup, 3}}},
     .run = [](TMainForm &w, const TCommandRow &) {
         // The same call as ActionPrintElement with a second argument of false. This row is placed
         // only in the list's popup, while ActionPrintElement sits in the Print and Element menus.
         w.RunCommand([&] { w.Print().PrintElement(TPrintTarget::Printer, false); }); }},
    {.name = "ActionPrintSketch", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print s&ketch..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print sketch only"),
     .keys = {Qt::CTRL | Qt::Key_K}, .enabled = E::Sketch, .places = {{{P::PrintMenu, 0}, {P::ListPopup, 3}}},
     .run = [](TMainForm &w, const TCommandRow &) { Print(w, &TPrintCommands::PrintSketch, TPrintTarget::Printer); }},
    {.name = "ActionPrintFile", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Print file..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print the complete homologation file"),
     .keys = {Qt::CTRL | Qt::Key_P}, .icon = "print", .theme = "document-print", .enabled = E::FileOpen,
     .places = {{{P::PrintMenu, 0}}},
     .run = [](TMainForm &w, const TCommandRow &) { Print(w, &TPrintCommands::PrintFile, TPrintTarget::Printer); }},
    {.name = "ActionPrintElementToPdf", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print element to PDF..."), .enabled = E::EditorShown,
     .places = {{{P::PrintMenu, 1}, {P::ElementMenu, 4}, {P::ListPopup, 4}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.RunCommand([&] { w.Print().PrintElement(TPrintTarget::Pdf); }); }},
    {.name = "ActionPrintSketchToPdf", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print sketch to PDF..."), .enabled = E::Sketch,
     .places = {{{P::PrintMenu, 1}, {P::ListPopup, 4}}},
     .run = [](TMainForm &w, const TCommandRow &) { Print(w, &TPrintCommands::PrintSketch, TPrintTarget::Pdf); }},
    {.name = "ActionPrintFileToPdf", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Print file to PDF..."), .icon = "print-pdf", .enabled = E::FileOpen,
     .places = {{{P::PrintMenu, 1}}},
     .run = [](TMainForm &w, const TCommandRow &) { Print(w, &TPrintCommands::PrintFile, TPrintTarget::Pdf); }},
    {.name = "ActionPrinterSetup", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Printer config&uration..."), .places = {{{P::PrintMenu, 2}, {P::FileMenu, 4}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.RunCommand([&] { w.Print().PrinterSetup(); }); }},

    // Edit
    {.name = "ActionUndo", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Undo"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Undo the last change"), .keys = {Qt::CTRL | Qt::Key_Z},
     .icon = "edit-undo", .theme = "edit-undo", .enabled = E::CanUndo, .places = {{{P::EditMenu, 0}, {P::EditBar}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.Undo(); }},
    {.name = "ActionRedo", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Redo"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Redo the change undone last"),
     .keys = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}, .icon = "edit-redo", .theme = "edit-redo",
     .enabled = E::CanRedo, .places = {{{P::EditMenu, 0}, {P::EditBar}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.Redo(); }},
    {.name = "ActionCut", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Cut"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Cut"), .keys = {Qt::CTRL | Qt::Key_X},
     .icon = "edit-cut", .theme = "edit-cut", .enabled = E::ElementFocused, .places = {{{P::EditMenu, 1}, {P::EditBar}}},
     .run = [](TMainForm &, const TCommandRow &) { SendStandardRequest("cut"); }},
    // With the keyboard in the element list, copy and paste work on elements.
    {.name = "ActionCopy", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "C&opy"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Copy"), .keys = {Qt::CTRL | Qt::Key_C},
     .icon = "edit-copy", .theme = "edit-copy", .enabled = E::ElementFocused, .places = {{{P::EditMenu, 1}, {P::EditBar}}},
     .run = [](TMainForm &w, const TCommandRow &) {
         // While the element list takes the clipboard keys, Ctrl+C copies the whole element, as
         // ActionCopyElement does; anywhere else it reaches the focused widget's copy slot, so
         // text fields keep their usual copy.
         if (w.ListTakesClipboardKeys()) w.CopyElement(); else SendStandardRequest("copy"); }},
    {.name = "ActionPaste", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Paste"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Paste"), .keys = {Qt::CTRL | Qt::Key_V},
     .icon = "edit-paste", .theme = "edit-paste", .enabled = E::ElementFocused, .places = {{{P::EditMenu, 1}, {P::EditBar}}},
     .run = [](TMainForm &w, const TCommandRow &) {
         // Paste follows the same rule as copy. ActionCut has no element branch: Ctrl+X always
         // goes to the focused widget.
         if (w.ListTakesClipboardKeys()) w.PasteElement(); else SendStandardRequest("paste"); }},

    // Element; F2 and Del act in the element list only.
    {.name = "ActionRenameElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Rename element"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Rename current element"),
     .keys = {QKeyCombination(Qt::Key_F2)}, .enabled = E::ListCondition, .places = {{{P::ElementMenu, 0}, {P::ListPopup, 0}}},
     .flags = rfListKey, .run = [](TMainForm &w, const TCommandRow &) { w.RenameFocusedElement(); }},
    {.type = R::SubMenu, .name = "MenuNewElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&New element"), .icon = "element-new",
     .places = {{{P::ElementMenu, 1}, {P::ListPopup, 1}, {P::DossierBar}}}, .holds = P::NewMenu,
     .popupCaption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "New element"), .buttonName = "ButtonNewElement", .buttonCaption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "New element"),
     .buttonHint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Create a new element for this dossier")},
    {.type = R::SubMenu, .name = "MenuNewClassic", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Waterski"), .kind = etClassicSlalomCourse,
     .places = {{{P::NewMenu, 0}}}, .holds = P::NewClassicMenu, .popupCaption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Classic")},
    {.type = R::SubMenu, .name = "MenuNewDisabled", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Disabled"), .kind = etDisabledSlalomCourse,
     .places = {{{P::NewMenu, 0}}}, .holds = P::NewDisabledMenu, .popupCaption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Disabled")},
    {.type = R::SubMenu, .name = "MenuNewCableski", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Cableski"), .kind = etCableskiCourse,
     .places = {{{P::NewMenu, 0}}}, .holds = P::NewCableskiMenu, .popupCaption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Cableski")},
    {.type = R::SubMenu, .name = "MenuNewBarefoot", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Barefoot"), .kind = etBarefootJumpCourse,
     .places = {{{P::NewMenu, 0}}}, .holds = P::NewBarefootMenu, .popupCaption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Barefoot")},
    NewRow("ActionNewClassicDossier", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &homologation dossier"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new waterski classic dossier to the file"),
           etClassicDossier2026, {{{P::NewClassicMenu, 0}}}),
    NewRow("ActionNewDisabledDossier", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Disabled homologation dossier"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new disabled dossier to the file"),
           etDisabledDossier2026, {{{P::NewDisabledMenu, 0}}}),
    NewRow("ActionNewCableskiDossier", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Cableski homologation dossier"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new cableski dossier to the file"),
           etCableskiDossier, {{{P::NewCableskiMenu, 0}}}),
    NewRow("ActionNewClassicOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a waterski classic official list to the file"),
           etOfficials, {{{P::NewClassicMenu, 0}}}),
    NewRow("ActionNewDisabledOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a disabled official list to the file"),
           etDisabledOfficials, {{{P::NewDisabledMenu, 0}}}),
    NewRow("ActionNewCableskiOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a cableski official list to the file"),
           etCableskiOfficials, {{{P::NewCableskiMenu, 0}}}),
    NewRow("ActionNewBarefootOfficialList", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Official List"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a barefoot official list to the file"),
           etBarefootOfficials, {{{P::NewBarefootMenu, 0}}}),
    NewRow("ActionNewClassicSlalomCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &slalom course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new waterski classic slalom course to the file"),
           etClassicSlalomCourse, {{{P::NewClassicMenu, 1}}}),
    NewRow("ActionNewClassicSlalomCourse8", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&8 buoys waterski slalom course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new 8 buoys waterski classic slalom course"),
           etClassicSlalomCourse8, {{{P::NewClassicMenu, 1}}}),
    NewRow("ActionNewDisabledSlalomCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Disabled slalom course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new disabled slalom course"),
           etDisabledSlalomCourse, {{{P::NewDisabledMenu, 1}}}),
    NewRow("ActionNewDisabledSlalomCourse8", QT_TRANSLATE_NOOP("zandavo::TMainForm", "8 buoys disabled slalom course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new 8 buoys disabled slalom course"),
           etDisabledSlalomCourse8, {{{P::NewDisabledMenu, 1}}}),
    NewRow("ActionNewAudioSlalomCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Audio slalom course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new audio slalom course"),
           etAudioSlalomCourse, {{{P::NewDisabledMenu, 1}}}),
    NewRow("ActionNewClassicTrickCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &trick course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new waterski classic tricks course to the file"),
           etClassicTrickCourse, {{{P::NewClassicMenu, 1}}}),
    NewRow("ActionNewClassicJumpCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Waterski &jump course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new waterski classic jump course to the file"),
           etClassicJumpCourse, {{{P::NewClassicMenu, 1}}}),
    NewRow("ActionNewSkiFlyingCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Ski &flying course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new ski flying course to the file"),
           etSkiFlyingCourse, {{{P::NewClassicMenu, 1}}}),
    NewRow("ActionNewDisabledJumpCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Disabled jump course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new disabled jump course"),
           etDisabledJumpCourse, {{{P::NewDisabledMenu, 1}}}),
    NewRow("ActionNewBarefootJumpCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Barefoot jump course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new barefoot jump course to the file"),
           etBarefootJumpCourse, {{{P::NewBarefootMenu, 1}}}),
    NewRow("ActionNewCableskiCourse", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Cableski course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new cableski course to the file"),
           etCableskiCourse, {{{P::NewCableskiMenu, 1}}}),
    NewRow("ActionNewCableskiCourse4", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&4 buoys cableski course"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new 4 buoys cableski course to the file"),
           etCableskiCourse4, {{{P::NewCableskiMenu, 1}}}, rfNotInPopup),
    NewRow("ActionNewVideoJumpBuoys", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Video jump buoys"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a new video jump buoys set to the file"),
           etVideoJump, {{{P::NewClassicMenu, 2}, {P::NewDisabledMenu, 2}, {P::NewCableskiMenu, 1}}}),
    NewRow("ActionNewBarefootVideoJumpBuoys", QT_TRANSLATE_NOOP("zandavo::TMainForm", "Barefoot video jump buoys"), "",
           etBarefootVideoJump, {{{P::NewBarefootMenu, 1}}}),
    NewRow("ActionNewNote", QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Note"), QT_TRANSLATE_NOOP("zandavo::TMainForm", "Add a note to the file"), etNote, {{{P::NewMenu, 1}}}),
    {.name = "ActionDuplicateElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Dupli&cate element..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Duplicate an element"),
     .enabled = E::Copyable, .places = {{{P::ElementMenu, 2}, {P::ListPopup, 2}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.DuplicateElement(); }},
    {.name = "ActionCopyElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Copy element"), .enabled = E::Copyable,
     .places = {{{P::ElementMenu, 2}, {P::ListPopup, 2}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.CopyElement(); }},
    {.name = "ActionPasteElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Paste element"), .enabled = E::ClipboardHoldsElements,
     .places = {{{P::ElementMenu, 2}, {P::ListPopup, 2}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.PasteElement(); }},
    {.name = "ActionImportReadings", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Import readings..."),
     .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Import the readings of a job recorded in the instrument"),
     .enabled = E::SurveyEditorShown, .places = {{{P::ElementMenu, 3}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.ImportReadings(); }},
    {.name = "ActionDeleteElement", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Delete element..."), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Delete current element"),
     .keys = {QKeyCombination(Qt::Key_Delete)}, .icon = "element-delete", .enabled = E::ListCondition,
     .places = {{{P::ElementMenu, 5}, {P::ListPopup, 5}, {P::DossierBar}}}, .flags = rfListKey,
     .run = [](TMainForm &w, const TCommandRow &) { w.DeleteElement(); }},

    // Display: the shown survey's sketch and best stations, the serial reading window, zoom.
    {.name = "ActionDisplaySketch", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Sketch"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Display sketch"), .keys = {Qt::CTRL | Qt::Key_D},
     .icon = "sketch", .enabled = E::Sketch, .places = {{{P::DisplayMenu, 0}, {P::DisplayBar, 1}}},
     .run = [](TMainForm &w, const TCommandRow &) {
         // ShownEditor is null when no element is shown, and then nothing happens. Of the Display
         // commands only this one runs through RunCommand; best stations and the zoom rows call
         // the editor directly. The editor pointer is captured by value, so the lambda does not
         // depend on a local that ends with this one.
         if (TFormElement *editor = w.ShownEditor()) w.RunCommand([editor] { editor->ShowSketch(); }); }},
    {.name = "ActionCalcBestStations", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Stations"),
     .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Display best stations|Determine and display the best stations when the inscribe circle is more than 10cm."),
     .icon = "best-stations", .enabled = E::BestStations, .places = {{{P::DisplayMenu, 1}, {P::DisplayBar, 1}}},
     .run = [](TMainForm &w, const TCommandRow &) { if (TFormElement *editor = w.ShownEditor()) editor->CalcBestStations(); }},
    {.name = "ActionSerialReading", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Rs232c"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Read data with serial port"),
     .icon = "serial-reading", .places = {{{P::DisplayMenu, 1}, {P::DisplayBar, 1}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.SerialReading().Show(); }},
    {.name = "ActionZoomIn", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Zoom in"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Zoom in"),
     .keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}, .icon = "zoom-in", .theme = "zoom-in",
     .enabled = E::ElementFocused, .places = {{{P::DisplayMenu, 2}, {P::DisplayBar, 0}}},
     .run = [](TMainForm &w, const TCommandRow &) { if (TFormElement *editor = w.ShownEditor()) editor->ZoomIn(); }},
    {.name = "ActionZoomOut", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Zoom out"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Zoom out"),
     .keys = {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Slash), Qt::CTRL | Qt::Key_Minus},
     .icon = "zoom-out", .theme = "zoom-out", .enabled = E::ElementFocused, .places = {{{P::DisplayMenu, 2}, {P::DisplayBar, 0}}},
     .run = [](TMainForm &w, const TCommandRow &) { if (TFormElement *editor = w.ShownEditor()) editor->ZoomOut(); }},
    {.name = "ActionZoom100", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Zoom 100%"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Zoom 100%"), .keys = {Qt::CTRL | Qt::Key_0},
     .enabled = E::ElementFocused, .places = {{{P::DisplayMenu, 2}}},
     .run = [](TMainForm &w, const TCommandRow &) { if (TFormElement *editor = w.ShownEditor()) editor->ZoomReset(); }},
    {.name = "ActionDisplayResetWindow", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Reset window panel sizes..."), .places = {{{P::DisplayMenu, 3}}},
     .run = [](TMainForm &w, const TCommandRow &) { w.ResetPanelSizes(); }},
    {.name = "ActionDisplayNormalIcons", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Normal icons"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Display normal icons"),
     .enabled = E::FileOpen, .places = {{{P::ListOptions, 0}}}, .flags = rfCheckable,
     .run = [](TMainForm &w, const TCommandRow &) { w.SetViewStyle(0); }},
    {.name = "ActionDisplaySmallIcons", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Small icons"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Display small icons"),
     .enabled = E::FileOpen, .places = {{{P::ListOptions, 0}}}, .flags = rfCheckable,
     .run = [](TMainForm &w, const TCommandRow &) { w.SetViewStyle(1); }},

    // Help
    {.type = R::Outside, .name = "ActionCheckUpdate", .places = {{{P::HelpMenu, 0}}}},
    {.type = R::SubMenu, .name = "MenuLanguage", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&Language"), .places = {{{P::HelpMenu, 0}}}},
    {.name = "ActionUserGuide", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&User guide"), .hint = QT_TRANSLATE_NOOP("zandavo::TMainForm", "Open the user guide"),
     .standardKey = QKeySequence::HelpContents, .places = {{{P::HelpMenu, 1}}},
     .run = [](TMainForm &w, const TCommandRow &) {
         // The serial reading window is a tool window of this one: its F1 comes here.
         const QWidget *serial = w.SerialReading().Window();
         // The serial reading window is a tool window of this one, so its F1 lands here too; the
         // active window decides the section. With it active the guide opens at kInstrument.
         // Otherwise SectionFor maps the shown element's kind: a kind CourseTypeOf accepts gives
         // kSurvey, etUnknown gives kStart, any other gives kDossier; with no element shown it
         // opens at kStart. A null Window() never equals the active window, so it falls to the
         // element branch.
         if (serial && QApplication::activeWindow() == serial)
             THelpWindow::Open(&w, THelpWindow::kInstrument);
         else
             THelpWindow::Open(&w, w.ShownElement() ? THelpWindow::SectionFor(w.ShownElement()->Kind())
                                                    : THelpWindow::kStart); }},
    {.name = "ActionAbout", .caption = QT_TRANSLATE_NOOP("zandavo::TMainForm", "&About..."), .places = {{{P::HelpMenu, 2}}}, .flags = rfAboutRole,
     .run = [](TMainForm &w, const TCommandRow &) { TAboutBox box(&w); box.exec(); }},
};
// clang-format on

} // namespace

// A read-only view over the static table, valid for the whole run because kRows has static
// storage; rows come in the order they are written above.
std::span<const TCommandRow> MainCommands() { return kRows; }

} // namespace zandavo
