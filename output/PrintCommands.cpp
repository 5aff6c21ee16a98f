/*
 * Sends each dossier element to the printer for its kind, and wraps that drawing in a whole
 * document. A survey-course kind always loads its element with the settings' survey defaults and
 * prints the survey content. Any other kind uses a printer registered in the settings if there is
 * one, else the built-in table of note and officials printers. PrintElementDocument and
 * PrintFileDocument open a THomologationPrint on the destination through Document, which hands a
 * drawing lambda to PrintDocument. Each element printer starts its own pages. Sketch printing
 * takes the same route, but only survey kinds produce a page.
 */
#include "PrintCommands.h"

#include <QLocale>

#include <array>

#include "HomologationDossier.h"
#include "HomologationElement.h"
#include "NotePrint.h"
#include "OfficialsPrint.h"
#include "SurveyElement.h"
#include "SurveyLoading.h"
#include "SurveyPrint.h"
#include "SurveyResults.h"
#include "SurveySketch.h"
#include "TFileText.h"

namespace zandavo {

namespace {

// A kind is a survey course exactly when CourseTypeOf gives it a course type; this one test
// decides both the survey printing route and HasSketch.
bool IsSurveyKind(TElementType kind) { return CourseTypeOf(kind).has_value(); }

void PrintSurveyElement(THomologationPrint &page, const THomologationElement &element,
                        const TSurveyDefaults &defaults)
{
    // The element is rebuilt from its stored lines and recalculated, so the printout follows the
    // stored lines; no warnings list is passed, so reading remarks are dropped here.
    const std::unique_ptr<TSurveyElement> survey = LoadSurveyElement(element, defaults);
    const TSurveyPrintContent content =
        MakeSurveyPrintContent(*survey, TFileText::ToDisplay(element.ElementCaption()),
                               DisplayDecimalSeparator());
    PrintSurvey(page, content);
}

void PrintNoteElement(THomologationPrint &page, const THomologationElement &element)
{
    // Each stored line becomes one display line, so the note keeps its line count and order.
    QStringList lines;
    for (const std::string &line : element.Lines())
        lines.append(TFileText::ToDisplay(line));
    PrintNote(page, TFileText::ToDisplay(element.ElementCaption()), lines);
}

void PrintOfficialsElement(THomologationPrint &page, const THomologationElement &element)
{
    // Printers() routes only the four officials kinds here; info->variant decides how the stored
    // lines are read into rows.
    const auto info = OfficialsKindInfo(element.Kind());
    PrintOfficialsReport(page, TFileText::ToDisplay(element.ElementCaption()),
                         LoadOfficialRows(info->variant, element.Lines()));
}

// The built-in printers of the kinds other than the survey courses (which print with the survey
// defaults); built once and never changed. Printers registered in the print settings come first.
const std::array<TElementPrinter, kElementTypeCount> &Printers()
{
    // The table is built by the lambda on the first call only. Slots that are not set stay empty
    // std::function objects, which test false in CanPrintElement and PrintElementTo.
    static const std::array<TElementPrinter, kElementTypeCount> printers = [] {
        std::array<TElementPrinter, kElementTypeCount> builtIn;
        builtIn[etNote] = PrintNoteElement;
        // All four officials variants share one printer; their differences are handled through
        // OfficialsKindInfo inside PrintOfficialsElement.
        for (TElementType kind :
             {etOfficials, etDisabledOfficials, etCableskiOfficials, etBarefootOfficials})
            builtIn[kind] = PrintOfficialsElement;
        return builtIn;
    }();
    return printers;
}

// Opens the document, draws, closes it; an error leaves a printer job closed and no PDF file.
void Document(const TPrintDestination &destination, const QString &title,
              const std::function<void(THomologationPrint &)> &draw)
{
    // The page object lives only for this call, so the document holds exactly what draw puts on
    // it; the title is set before any drawing.
    THomologationPrint page(destination.target, destination.pdfFileName, destination.printer);
    page.SetTitle(title);
    PrintDocument(page, draw);
}

} // namespace

bool CanPrintElement(TElementType kind, const TPrintSettings &settings)
{
    // The checks run in the same order as in PrintElementTo, so true here means PrintElementTo
    // draws something. The bound test comes before indexing Printers(), because kind may hold a
    // value at or past kElementTypeCount.
    return IsSurveyKind(kind) || bool(settings.PrinterOf(kind))
           || (int(kind) < kElementTypeCount && bool(Printers()[kind]));
}

void PrintElementTo(THomologationPrint &page, const THomologationElement &element,
                    const TPrintSettings &settings)
{
    const TElementType kind = element.Kind();
    // Survey kinds never consult registered printers, so registering one for a survey kind has no
    // effect. A registered printer overrides a built-in one, and a kind with neither prints
    // nothing.
    if (IsSurveyKind(kind))
        PrintSurveyElement(page, element, settings.surveyDefaults);
    else if (const TElementPrinter &printer = settings.PrinterOf(kind))
        printer(page, element);
    else if (int(kind) < kElementTypeCount && Printers()[kind])
        Printers()[kind](page, element);
}

bool HasSketch(TElementType kind) { return IsSurveyKind(kind); }

void PrintSketchTo(THomologationPrint &page, const THomologationElement &element,
                   const TPrintSettings &settings)
{
    if (!HasSketch(element.Kind()))
        return;
    const std::unique_ptr<TSurveyElement> survey =
        LoadSurveyElement(element, settings.surveyDefaults);
    PrintSketchPage(page, *survey, TFileText::ToDisplay(element.ElementCaption()),
                    DisplayDecimalSeparator());
}

std::unique_ptr<TSurveyElement> LoadSurveyElement(const THomologationElement &element,
                                                  const TSurveyDefaults &defaults,
                                                  std::vector<std::string> *warnings)
{
    return ReadSurveyElement(element, defaults, warnings);
}

char DisplayDecimalSeparator() { return TFileText::DecimalSeparator(); }

void PrintElementDocument(const TPrintDestination &destination, const THomologationElement &element,
                          const TPrintSettings &settings)
{
    // element and settings are captured by reference; they stay valid because draw runs within the
    // Document call.
    Document(destination, TFileText::ToDisplay(element.ElementCaption()),
             [&](THomologationPrint &page) { PrintElementTo(page, element, settings); });
}

void PrintFileDocument(const TPrintDestination &destination, const THomologationDossier &dossier,
                       const std::vector<int> &indices, const TPrintSettings &settings,
                       bool sketches)
{
    Document(destination, TFileText::ToDisplay(dossier.FileTitleName()),
             [&](THomologationPrint &page) {
                 // Elements print in the order of indices, and a repeated index prints its element
                 // again. In sketch mode, non-survey elements add no page, so a selection without
                 // survey elements yields an empty document.
                 for (const int index : indices) {
                     const THomologationElement &element = dossier.Element(index);
                     if (sketches)
                         PrintSketchTo(page, element, settings);
                     else
                         PrintElementTo(page, element, settings);
                 }
             });
}

} // namespace zandavo
