#pragma once

#include <QCoreApplication>
#include <QString>

#include "HomologationPrint.h"

namespace zandavo {

class TMainForm;

// The print commands of the main window: the shown element, its sketch or the whole file (every
// element, or the selected ones when there are several), on the selected printer after the print
// dialog or into a PDF file chosen in the PDF dialog; and the printer set-up. They throw on
// errors, which the main window shows; a cancelled dialog ends them quietly (TSilentAbort).
class TPrintCommands
{
    Q_DECLARE_TR_FUNCTIONS(TPrintCommands)

public:
    explicit TPrintCommands(TMainForm &form) : m_form(form) {}

    void PrintFile(TPrintTarget target);
    // askPrinter: the print dialog first (printer target only).
    void PrintElement(TPrintTarget target, bool askPrinter = true);
    void PrintSketch(TPrintTarget target);
    void PrinterSetup();

    // The PDF dialog: proposes the last name chosen for this file, or "<file title>.pdf" in the
    // file's folder (the documents folder for a file never saved); refuses a read-only file and
    // gives the full path. Throws TSilentAbort when cancelled.
    QString AskPdfFileName();
    // The file was closed: the next PDF dialog offers the next file's name in its folder.
    void ForgetPdfFileName()
    {
        m_pdfName.clear();
        m_pdfSource.clear();
    }

private:
    // The document of the whole file (or of the selected elements when there are several), from
    // the elements' data as the command-line tool prints it.
    void PrintFileTo(TPrintTarget target, const QString &pdfFileName);
    void AskPrinter();
    void ReportSaved(const QString &pdfFileName);

    TMainForm &m_form;
    QString m_pdfName;   // the PDF dialog's file name, kept between uses
    QString m_pdfSource; // the homologation file m_pdfName was chosen for
};

} // namespace zandavo
