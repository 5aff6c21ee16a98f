#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ElementType.h"
#include "HomologationPrint.h"
#include "PrintSettings.h"
#include "UnitHomo.h"

class QPrinter;

namespace zandavo {

class THomologationDossier;
class THomologationElement;
class TSurveyElement;

// Printing elements without their editors: each element kind that can print from its stored lines
// has a printer here (the survey courses, notes and officials lists built in; other kinds register
// theirs in the print settings). The main window prints through the shown editor, which by default
// uses these as well; the command-line tool uses them directly. The print settings also give the
// survey defaults.

bool CanPrintElement(TElementType kind, const TPrintSettings &settings);
// Nothing for a kind without printer.
void PrintElementTo(THomologationPrint &page, const THomologationElement &element,
                    const TPrintSettings &settings);

// Whether the kind has a sketch (the survey courses).
bool HasSketch(TElementType kind);
// The element's sketch page; nothing for a kind without sketch.
void PrintSketchTo(THomologationPrint &page, const THomologationElement &element,
                   const TPrintSettings &settings);

// A survey element read from its lines and recalculated, as its editor shows it after loading;
// keys its lines lack take the given defaults (the program's, as the editor reads it). Remarks met
// while reading go to warnings when given.
std::unique_ptr<TSurveyElement> LoadSurveyElement(const THomologationElement &element,
                                                  const TSurveyDefaults &defaults,
                                                  std::vector<std::string> *warnings = nullptr);

// The decimal separator of the user's system, as the editors write numbers.
char DisplayDecimalSeparator();

// Where a document goes: the printer (or, for a PDF, the printer whose paper it takes; null for
// the locale's paper) and the PDF file.
struct TPrintDestination {
    TPrintTarget target = TPrintTarget::Pdf;
    QString pdfFileName;
    QPrinter *printer = nullptr;
};

// One document with the element alone, titled with its caption.
void PrintElementDocument(const TPrintDestination &destination, const THomologationElement &element,
                          const TPrintSettings &settings);
// One document with the elements of the file at the given list positions, in list order, titled
// with the file title; elements print their sketch page alone when sketches is set.
void PrintFileDocument(const TPrintDestination &destination, const THomologationDossier &dossier,
                       const std::vector<int> &indices, const TPrintSettings &settings,
                       bool sketches = false);

} // namespace zandavo
