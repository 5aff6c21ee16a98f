#include "PrintCommands.h"

#include <QLocale>

#include <array>

#include "Cp1252.h"
#include "HomologationDossier.h"
#include "HomologationElement.h"
#include "NotePrint.h"
#include "OfficialsPrint.h"
#include "SurveyElement.h"
#include "SurveyLoading.h"
#include "SurveyPrint.h"
#include "SurveyResults.h"
#include "SurveySketch.h"

namespace zandavo {

namespace {

QString Text(const std::string &cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

TSurveyDefaults &SurveyDefaults()
{
    static TSurveyDefaults defaults;
    return defaults;
}

bool IsSurveyKind(TElementType kind) { return CourseTypeOfElementOrdinal(kind) >= 0; }

void PrintSurveyElement(THomologationPrint &page, const THomologationElement &element)
{
    const std::unique_ptr<TSurveyElement> survey = LoadSurveyElement(element);
    const TSurveyPrintContent content = MakeSurveyPrintContent(
        *survey, Text(element.ElementCaption()), DisplayDecimalSeparator());
    PrintSurvey(page, content);
}

void PrintNoteElement(THomologationPrint &page, const THomologationElement &element)
{
    QStringList lines;
    for (const std::string &line : element.Lines())
        lines.append(Text(line));
    PrintNote(page, Text(element.ElementCaption()), lines);
}

void PrintOfficialsElement(THomologationPrint &page, const THomologationElement &element)
{
    const auto info = OfficialsKindInfo(element.Kind());
    PrintOfficialsReport(page, Text(element.ElementCaption()),
                         LoadOfficialRows(info->variant, element.Lines()));
}

std::array<TElementPrinter, kElementTypeCount> &Printers()
{
    static std::array<TElementPrinter, kElementTypeCount> printers = [] {
        std::array<TElementPrinter, kElementTypeCount> builtIn;
        for (int kind = 0; kind < kElementTypeCount; ++kind)
            if (IsSurveyKind(TElementType(kind)))
                builtIn[kind] = PrintSurveyElement;
        builtIn[etNote] = PrintNoteElement;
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
    THomologationPrint page(destination.target, destination.pdfFileName, destination.printer);
    page.SetTitle(title);
    page.BeginDoc();
    draw(page);
    page.EndDoc();
}

} // namespace

void RegisterElementPrinter(TElementType kind, TElementPrinter printer)
{
    if (int(kind) < kElementTypeCount)
        Printers()[kind] = std::move(printer);
}

bool CanPrintElement(TElementType kind)
{
    return int(kind) < kElementTypeCount && bool(Printers()[kind]);
}

void PrintElementTo(THomologationPrint &page, const THomologationElement &element)
{
    if (CanPrintElement(element.Kind()))
        Printers()[element.Kind()](page, element);
}

bool HasSketch(TElementType kind) { return IsSurveyKind(kind); }

void PrintSketchTo(THomologationPrint &page, const THomologationElement &element)
{
    if (!HasSketch(element.Kind()))
        return;
    const std::unique_ptr<TSurveyElement> survey = LoadSurveyElement(element);
    PrintSketchPage(page, *survey, Text(element.ElementCaption()), DisplayDecimalSeparator());
}

void SetPrintSurveyDefaults(const TSurveyDefaults &defaults) { SurveyDefaults() = defaults; }

std::unique_ptr<TSurveyElement> LoadSurveyElement(const THomologationElement &element,
                                                  std::vector<std::string> *warnings)
{
    return ReadSurveyElement(element, SurveyDefaults(), warnings);
}

char DisplayDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QLatin1String(",") ? ',' : '.';
}

void PrintElementDocument(const TPrintDestination &destination,
                          const THomologationElement &element)
{
    Document(destination, Text(element.ElementCaption()),
             [&](THomologationPrint &page) { PrintElementTo(page, element); });
}

void PrintSketchDocument(const TPrintDestination &destination,
                         const THomologationElement &element)
{
    Document(destination, Text(element.ElementCaption()),
             [&](THomologationPrint &page) { PrintSketchTo(page, element); });
}

void PrintFileDocument(const TPrintDestination &destination, const THomologationDossier &dossier,
                       const std::vector<int> &indices, bool sketches)
{
    Document(destination, Text(dossier.FileTitleName()), [&](THomologationPrint &page) {
        for (const int index : indices) {
            const THomologationElement &element = dossier.Element(index);
            if (sketches)
                PrintSketchTo(page, element);
            else
                PrintElementTo(page, element);
        }
    });
}

} // namespace zandavo
