#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "PrintUnits.h"

class QBuffer;
class QPainter;
class QPrinter;
class QPdfWriter;
class QSaveFile;

namespace zandavo {

// Where a document goes.
enum class TPrintTarget : std::uint8_t { Printer, Pdf };

enum class TPageOrientation : std::uint8_t { Portrait, Landscape };

// An error of the printer or the PDF file; it ends the print command.
class TPrintError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit TPrintError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Arial of the size, or a font with the same widths where Arial is not installed.
QFont ArialFont(double points);

// A font of the page model with the colour its text is written in.
struct TPrintFont {
    QFont font;
    QColor colour = Qt::black;
};

// What was drawn through the page model, in millimetres of the page: for checking layouts.
struct TPrintItem {
    // ikSketchText, ikSketchMark: what the sketch wrote and the point marks it drew; ikFooter:
    // the page number and caption at the foot of a page.
    enum TKind : std::uint8_t {
        ikPage,
        ikText,
        ikLine,
        ikRectangle,
        ikSketch,
        ikSketchText,
        ikSketchMark,
        ikFooter
    };
    TKind kind = ikText;
    int page = 0; // 1 for the first page
    QRectF mm;    // page: its printable area; text: the text's box; line: from topLeft to
                  // bottomRight; rectangle and sketch: the area
    QString text;
    QRectF ink;          // text: what its glyphs cover
    bool filled = false; // rectangle: drawn with a solid brush
    QColor colour;       // text: its colour; filled rectangle: the brush
    TPageOrientation orientation = TPageOrientation::Portrait; // page
};

// The page model of every printed or exported page: one document sent to the selected printer or
// written to a PDF file, drawing in millimetres from the top-left corner of the page's printable
// area, with the common page header.
//
// Pages are opened by the layouts (StartPage); destruction ends an open page and document. A PDF
// is written to a temporary file beside the target and put in its place only when the document
// is complete, so a failed print never replaces an existing file.
//
// Every page ends with a footer: the caption of its header and "page n of N", N being the page
// total of the job (set by PrintDocument, which counts the pages first); layouts keep above
// BodyBottomMm().
class THomologationPrint
{
    Q_DECLARE_TR_FUNCTIONS(THomologationPrint)

public:
    // printer: the printer to print on, or whose paper a PDF takes; for a PDF it may be null (or
    // no real printer), and pages then take the locale's paper at 600 dots per inch.
    THomologationPrint(TPrintTarget target, const QString &pdfFileName, QPrinter *printer);
    ~THomologationPrint();
    THomologationPrint(const THomologationPrint &) = delete;
    THomologationPrint &operator=(const THomologationPrint &) = delete;

    // The job name (printer) or the document title (PDF); set before BeginDoc.
    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    bool Printing() const { return m_documentOpen; }
    // The number of pages of the whole job, for the footers; 0 when unknown ("page n").
    void SetPageTotal(int total) { m_pageTotal = total; }
    void BeginDoc();
    void EndDoc();

    // Ends an open page, then opens one in the orientation; the printer keeps the orientation.
    void StartPage(TPageOrientation orientation);
    // Continues on a new page in the current orientation.
    void NewPage();
    // Nothing when no page is open.
    void EndPage();
    bool PageOpen() const { return m_pageOpen; }
    TPageOrientation Orientation() const { return m_orientation; }
    int PageCount() const { return m_pageCount; }

    // Drawing on the open page (TPrintError when none is open).
    int XPixels(double mm) const;
    int YPixels(double mm) const;
    void MoveToMm(double x, double y);
    // Where the last drawing call left the pen, in millimetres of the printable area.
    QPointF PenMm() const { return m_pen / m_pixelsPerMm; }
    // Text with its top-left corner one pixel right of and below (x, y); a negative x writes it
    // right-aligned so that it ends one pixel left of |x|. dx, dy: extra offsets in pixels.
    void TextOutMm(int dx, int dy, double x, double y, const TPrintFont &font, const QString &text);
    // The same, in a smaller size of the font where the text would be wider than maxWidth
    // millimetres, so that it keeps inside its cell.
    void TextOutMmFitted(int dx, int dy, double x, double y, const TPrintFont &font,
                         const QString &text, double maxWidth);
    // The font, made smaller where the text would be wider than maxWidth millimetres (the size
    // TextOutMmFitted writes the text in).
    TPrintFont FittedFont(const TPrintFont &font, const QString &text, double maxWidth) const;
    void LineMm(double x1, double y1, double x2, double y2);
    // A rectangle with the canvas pen and brush.
    void RectangleMm(double x1, double y1, double x2, double y2);
    // "Zandavo - title" at the top left, date and time at the right, a rule under them; the pen
    // then stands at (12, 19).
    void PrintHeader(const QString &title);

    // The canvas of the open page, or null.
    QPainter *Canvas() const { return m_pageOpen ? m_painter.get() : nullptr; }
    double PixelsPerMm() const { return m_pixelsPerMm; }
    int TextWidth(const TPrintFont &font, const QString &text) const;
    int TextHeight(const TPrintFont &font) const;
    // Sizes of the open page in device pixels: the whole sheet and its printable area.
    int PhysicalWidthPixels() const;
    int PhysicalHeightPixels() const;
    int PrintableWidthPixels() const;
    int PrintableHeightPixels() const;
    double PrintableHeightMm() const { return PrintableHeightPixels() / m_pixelsPerMm; }
    double PrintableWidthMm() const { return PrintableWidthPixels() / m_pixelsPerMm; }
    // The lowest point the content of a page may reach, in millimetres of the printable area:
    // above the footer, which keeps kSheetBottomMm from the foot of the sheet also where the
    // whole sheet is printable (a PDF without printer).
    double BodyBottomMm() const;
    static constexpr double kSheetBottomMm = 6;
    static constexpr double kFooterMm = 6;

    // Arial 14, 10 and 8 points in black; InverseFont is Arial 8 in white, for filled cells.
    const TPrintFont TitleFont;
    const TPrintFont TextFont;
    const TPrintFont SmallFont;
    const TPrintFont InverseFont;

    // Every drawing call is also noted here (tests and layout checks); null to stop.
    void SetRecorder(std::vector<TPrintItem> *recorder) { m_recorder = recorder; }
    // For layouts that draw on the canvas themselves (the sketch).
    void Record(TPrintItem item);

private:
    friend void PrintDocument(THomologationPrint &,
                              const std::function<void(THomologationPrint &)> &);
    // A page model that draws the pages of `like` into memory only, to count them.
    struct TCounting {};
    THomologationPrint(TCounting, const THomologationPrint &like);

    QPainter &Painter() const;
    void Footer();
    void WriteText(TPrintItem::TKind kind, int dx, int dy, double x, double y,
                   const TPrintFont &font, const QString &text);
    // The top of the printable area below the top of the sheet, in device pixels.
    int PrintableTopPixels() const;
    int PdfResolution() const;
    void SetUpPage(TPageOrientation orientation);
    void UpdateScale();
    void CloseOnDestruction() noexcept;

    TPrintTarget m_target;
    QString m_pdfFileName;
    QPrinter *m_printer;
    std::unique_ptr<QSaveFile> m_pdfFile;
    std::unique_ptr<QBuffer> m_pdfBytes;        // the PDF until it is complete
    bool m_counting = false;                    // draws only to count the pages
    TPrintTarget m_paperOf = TPrintTarget::Pdf; // counting: whose paper the pages take
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPainter> m_painter;
    QString m_title;
    bool m_documentOpen = false;
    bool m_pageOpen = false;
    bool m_painting = false; // the painter is active on the device
    int m_pageCount = 0;
    int m_pageTotal = 0;
    QString m_footerCaption; // the title of the page's header
    TPageOrientation m_orientation = TPageOrientation::Portrait;
    double m_pixelsPerMm = kPdfResolution / kMmPerInch;
    QPointF m_pen;
    std::vector<TPrintItem> *m_recorder = nullptr;
    int m_uncaughtAtStart = 0;
};

// Draws a document twice through draw: once into memory to count its pages, then into the page
// model (which must not have begun its document) with the page total in every footer; begins
// and ends the document.
void PrintDocument(THomologationPrint &page, const std::function<void(THomologationPrint &)> &draw);

} // namespace zandavo
