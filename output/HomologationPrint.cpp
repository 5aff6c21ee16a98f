/*
 * Draws printed pages in millimetres on a selected printer or into a PDF, and records every
 * drawing call as a TPrintItem when a recorder is set. A document runs BeginDoc, then StartPage or
 * NewPage with drawing calls, then EndDoc; each page change ends the open page with its footer
 * first. PDF output is painted into a memory buffer, given its own document information by
 * WithDocumentInfo, and written through a QSaveFile only at EndDoc. PrintDocument draws everything
 * twice, first into a counting instance, so that every footer can show the page total.
 */
#include "HomologationPrint.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <cmath>
#include <exception>

#include "LocaleTexts.h"
#include "ProductInfo.h"
#include "SelectedPrinter.h"

namespace zandavo {

namespace {

// The colour defaults to black; only InverseFont passes white.
TPrintFont Arial(double points, QColor colour = Qt::black) { return {ArialFont(points), colour}; }

QPageLayout::Orientation QtOrientation(TPageOrientation orientation)
{
    return orientation == TPageOrientation::Landscape ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait;
}

// A PDF text string that holds any character: UTF-16 with its byte order mark, in hexadecimal.
QByteArray PdfTextString(const QString &text)
{
    // Each QChar is one UTF-16 code unit, so a character outside the basic plane comes out as its
    // two surrogates; "A" gives <FEFF0041>.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// The PDF with its document information replaced by an update appended to it (title, creator and
// producer of the program's own): the toolkit names itself as producer and offers no other way.
// The PDF is returned as it was where its trailer is not the plain one the writer makes.
QByteArray WithDocumentInfo(const QByteArray &pdf, const QString &title)
{
    // The last trailer and startxref are used because an incremental update must chain to the
    // newest cross-reference section.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (trailer < 0 || start < trailer)
        return pdf;
    const QByteArray dictionary = pdf.mid(trailer, start - trailer);
    // Reads the decimal number that follows key after any spaces or line breaks, or -1 where the
    // key is absent or no digits follow.
    const auto number = [](const QByteArray &text, const char *key) -> long long {
        const qsizetype at = text.indexOf(key);
        if (at < 0)
            return -1;
        qsizetype i = at + qsizetype(qstrlen(key));
        while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n'))
            ++i;
        qsizetype end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        bool ok = false;
        const long long value = text.mid(i, end - i).toLongLong(&ok);
        return ok ? value : -1;
    };
    const long long size = number(dictionary, "/Size");
    const long long root = number(dictionary, "/Root");
    // The byte offset of the existing cross-reference section, which the new trailer names as
    // /Prev.
    const long long previous = number(pdf.mid(start), "startxref");
    if (size <= 0 || root <= 0 || previous <= 0)
        return pdf;
    // The new dictionary takes object number /Size, the first free one: with /Size 12 it becomes
    // object 12, its cross-reference subsection is "12 1", and the new trailer says /Size 13.
    const QString name = QStringLiteral("Zandavo %1").arg(QString::fromStdString(ProductVersion()));
    QByteArray out = pdf;
    // The appended object must start on a line of its own, and its offset is taken after this
    // newline.
    if (!out.endsWith('\n'))
        out += '\n';
    const qsizetype infoAt = out.size();
    out += QByteArray::number(size) + " 0 obj\n<<\n/Title " + PdfTextString(title) + "\n/Creator "
           + PdfTextString(name) + "\n/Producer " + PdfTextString(name) + "\n/CreationDate (D:"
           + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
           + "Z)\n>>\nendobj\n";
    const qsizetype xref = out.size();
    // A cross-reference entry is the ten-digit byte offset, a five-digit generation and "n",
    // padded to the fixed entry width with " \n".
    out += "xref\n" + QByteArray::number(size) + " 1\n"
           + QByteArray::number(infoAt).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(size + 1) + " /Root "
           + QByteArray::number(root) + " 0 R /Info " + QByteArray::number(size) + " 0 R /Prev "
           + QByteArray::number(previous) + " >>\nstartxref\n" + QByteArray::number(xref)
           + "\n%%EOF\n";
    return out;
}

} // namespace

QFont ArialFont(double points)
{
    QFont font;
    // Layouts are measured in Arial; its metric twins keep them where Arial is missing.
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Helvetica")});
    // The hint lets font matching fall back to some sans-serif face when no listed family is
    // installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

// The count of exceptions in flight is kept so that the destructor can tell unwinding caused by a
// later error from an ordinary end.
THomologationPrint::THomologationPrint(TPrintTarget target, const QString &pdfFileName,
                                       QPrinter *printer)
    : TitleFont(Arial(14)), TextFont(Arial(10)), SmallFont(Arial(8)),
      InverseFont(Arial(8, Qt::white)), m_target(target), m_pdfFileName(pdfFileName),
      m_printer(printer), m_painter(std::make_unique<QPainter>()),
      m_uncaughtAtStart(std::uncaught_exceptions())
{}

// The counter has no file name and no recorder, so it writes nothing and records nothing; it keeps
// the printer and the target only so that its pages take the same paper and resolution.
THomologationPrint::THomologationPrint(TCounting, const THomologationPrint &like)
    : THomologationPrint(TPrintTarget::Pdf, QString(), like.m_printer)
{
    m_counting = true;
    m_paperOf = like.m_target;
    m_title = like.m_title;
}

THomologationPrint::~THomologationPrint() { CloseOnDestruction(); }

void PrintDocument(THomologationPrint &page, const std::function<void(THomologationPrint &)> &draw)
{
    page.BeginDoc(); // the printer and the file are checked before anything is drawn
    {
        // Scoped so that the counter ends, or is cancelled by its destructor if draw throws,
        // before the real pages are drawn.
        THomologationPrint counter(THomologationPrint::TCounting{}, page);
        counter.BeginDoc();
        draw(counter);
        counter.EndDoc();
        // A draw that opens no page still counts 1, because EndDoc gives an empty PDF one page.
        page.SetPageTotal(counter.PageCount());
    }
    draw(page);
    page.EndDoc();
}

int THomologationPrint::PdfResolution() const
{
    // Counting for a printer: its resolution, so that texts measure as they will on its pages.
    if (m_counting && m_paperOf == TPrintTarget::Printer && m_printer)
        return m_printer->resolution();
    return kPdfResolution;
}

void THomologationPrint::CloseOnDestruction() noexcept
{
    // Unwinding after an error: the pages drawn so far still go to the printer, but a PDF that
    // could not be finished does not take the place of the file.
    const bool failing = std::uncaught_exceptions() > m_uncaughtAtStart;
    try {
        // Writes the footer of a still open page before the document is closed or dropped.
        EndPage();
        if (!m_documentOpen)
            return;
        if (failing && m_target == TPrintTarget::Pdf) {
            // The painter is ended and the writer dropped before cancelWriting, so that the
            // existing file is left as it was.
            m_documentOpen = false;
            if (m_painting)
                m_painter->end();
            m_painting = false;
            m_pdf.reset();
            if (m_pdfFile)
                m_pdfFile->cancelWriting();
            return;
        }
        EndDoc();
    } catch (...) {
        // Nothing more can be done while the page model goes away.
    }
}

void THomologationPrint::BeginDoc()
{
    // A second BeginDoc on an open document is refused, as is a printer another job already holds.
    if (m_documentOpen)
        throw TPrintError(tr("Printing in progress"));
    if (m_counting) {
        // Counting paints into a discarded buffer; no file is touched.
        m_pdfBytes = std::make_unique<QBuffer>();
        m_pdfBytes->open(QIODevice::WriteOnly);
        m_pdf = std::make_unique<QPdfWriter>(m_pdfBytes.get());
        m_pdf->setResolution(PdfResolution());
    } else if (m_target == TPrintTarget::Printer) {
        // The printer is checked before anything is drawn, so that an invalid selection fails
        // before any page is drawn.
        if (!m_printer || !IsRealPrinter(*m_printer))
            throw TPrintError(tr("There is no default printer currently selected"));
        if (m_printer->printerState() == QPrinter::Active)
            throw TPrintError(tr("Printing in progress"));
        if (!QPrinterInfo::availablePrinterNames().contains(m_printer->printerName()))
            throw TPrintError(tr("Printer selected is not valid"));
        m_printer->setDocName(m_title);
        m_printer->setCreator(QStringLiteral("Zandavo"));
    } else {
        const QFileInfo info(m_pdfFileName);
        if (m_pdfFileName.isEmpty())
            throw TPrintError(tr("No PDF file name was given."));
        if (info.exists() && (!info.isFile() || !info.isWritable()))
            throw TPrintError(tr("The file \"%1\" is read-only.").arg(m_pdfFileName));
        // The target file is opened before drawing, so an unwritable location fails at once; the
        // PDF itself goes to memory first because WithDocumentInfo needs all of its bytes.
        m_pdfFile = std::make_unique<QSaveFile>(m_pdfFileName);
        if (!m_pdfFile->open(QIODevice::WriteOnly))
            throw TPrintError(tr("Cannot create the file \"%1\": %2")
                                  .arg(m_pdfFileName, m_pdfFile->errorString()));
        m_pdfBytes = std::make_unique<QBuffer>();
        m_pdfBytes->open(QIODevice::WriteOnly);
        m_pdf = std::make_unique<QPdfWriter>(m_pdfBytes.get());
        m_pdf->setResolution(kPdfResolution);
        m_pdf->setTitle(m_title);
        m_pdf->setCreator(
            QStringLiteral("Zandavo %1").arg(QString::fromStdString(ProductVersion())));
    }
    m_documentOpen = true;
    m_pageCount = 0;
}

void THomologationPrint::EndDoc()
{
    if (!m_documentOpen)
        throw TPrintError(tr("Printer is not currently printing"));
    // The footer needs the page still open, so it is drawn before the painter ends.
    EndPage();
    if (m_target == TPrintTarget::Pdf && !m_painting) {
        // A document without pages would not be a PDF file: it gets one empty page.
        SetUpPage(TPageOrientation::Portrait);
        // This empty page gets no footer, and it still counts in m_pageCount.
        m_pageOpen = false;
    }
    m_documentOpen = false;
    // Ending the painter finishes the PDF into the buffer, so the data is read only after this and
    // after the writer is dropped.
    const bool ended = !m_painting || m_painter->end();
    m_painting = false;
    if (m_counting) {
        m_pdf.reset();
        m_pdfBytes.reset();
    } else if (m_target == TPrintTarget::Pdf) {
        m_pdf.reset();
        const QByteArray pdf = WithDocumentInfo(m_pdfBytes->data(), m_title);
        m_pdfBytes.reset();
        // A failed paint, a short write or a failed commit all report the file's error and leave
        // the existing file in place.
        if (!ended || m_pdfFile->write(pdf) != pdf.size() || !m_pdfFile->commit())
            throw TPrintError(tr("Cannot write the file \"%1\": %2")
                                  .arg(m_pdfFileName, m_pdfFile->errorString()));
        m_pdfFile.reset();
    } else if (!ended || m_printer->printerState() == QPrinter::Error) {
        throw TPrintError(tr("Printing on \"%1\" failed").arg(m_printer->printerName()));
    }
}

void THomologationPrint::StartPage(TPageOrientation orientation)
{
    if (!m_documentOpen)
        throw TPrintError(tr("Printer is not currently printing"));
    // Ends the previous page first so that its footer is drawn on it and not on the new page.
    EndPage();
    SetUpPage(orientation);
}

void THomologationPrint::SetUpPage(TPageOrientation orientation)
{
    m_orientation = orientation;
    // Set even for a PDF, because a PDF on printer paper takes its layout from the printer below.
    if (m_printer)
        m_printer->setPageOrientation(QtOrientation(orientation));
    if (m_target == TPrintTarget::Printer) {
        // The first page begins the painter on the device; each later one asks for a new sheet.
        if (!m_painting) {
            if (!m_painter->begin(m_printer))
                throw TPrintError(tr("Printer selected is not valid"));
            m_painting = true;
        } else if (!m_printer->newPage()) {
            throw TPrintError(tr("Printer selected is not valid"));
        }
    } else {
        // The paper of the chosen printer, with its margins, so that the PDF matches the print;
        // without a printer the locale's paper, all of it printable.
        const bool printerPaper = m_counting ? m_paperOf == TPrintTarget::Printer
                                             : m_printer && IsRealPrinter(*m_printer);
        // The printer layout carries the printer's margins; the locale page has none, so its
        // printable area is the whole sheet.
        QPageLayout layout = printerPaper && m_printer
                                 ? m_printer->pageLayout()
                                 : QPageLayout(LocaleDefaultPageSize(), QPageLayout::Portrait,
                                               QMarginsF(0, 0, 0, 0));
        layout.setOrientation(QtOrientation(orientation));
        m_pdf->setPageLayout(layout);
        if (!m_painting) {
            if (!m_painter->begin(m_pdf.get()))
                throw TPrintError(tr("Cannot write the file \"%1\"").arg(m_pdfFileName));
            m_painting = true;
        } else {
            m_pdf->newPage();
        }
    }
    // The page must count as open before UpdateScale, because Painter() throws on a closed page.
    m_pageOpen = true;
    ++m_pageCount;
    UpdateScale();
    QPainter &p = *m_painter;
    // A pen of 0.1 mm, rounded, and never under one pixel: at 600 dots per inch, about 23.6 pixels
    // per mm, it is 2 pixels wide.
    p.setPen(QPen(Qt::black, std::max(1.0, std::nearbyint(0.1 * m_pixelsPerMm))));
    p.setFont(SmallFont.font);
    m_pen = QPointF(0, 0);
    TPrintItem page;
    page.kind = TPrintItem::ikPage;
    // The printable area in millimetres is recorded as the page item, which takes the new page
    // number.
    page.mm = QRectF(0, 0, PrintableWidthMm(), PrintableHeightMm());
    page.orientation = orientation;
    Record(page);
}

void THomologationPrint::NewPage()
{
    // StartPage throws when no document is open.
    const TPageOrientation orientation = m_orientation;
    EndPage();
    StartPage(orientation);
}

void THomologationPrint::EndPage()
{
    // Qt ends a page when the next one starts or the document ends; from here on nothing may be
    // drawn on it.
    if (m_pageOpen)
        Footer();
    m_pageOpen = false;
}

void THomologationPrint::Footer()
{
    // The footer line sits 1.5 mm below the lowest point the body may reach.
    const double y = BodyBottomMm() + 1.5;
    // The right edge is 12 mm inside the sheet, but never beyond 1 mm inside the printable area.
    const double right = std::min(std::nearbyint(PhysicalWidthPixels() / m_pixelsPerMm - 12),
                                  PrintableWidthMm() - 1);
    const QString number = m_pageTotal > 0 ? tr("page %1 of %2").arg(m_pageCount).arg(m_pageTotal)
                                           : tr("page %1").arg(m_pageCount);
    // The caption, starting at 12 mm, is elided in the middle to keep 4 mm clear of the page
    // number; at least one pixel is offered to the elision.
    const int room = XPixels(right - 12 - 4) - TextWidth(SmallFont, number);
    const QString caption = QFontMetrics(SmallFont.font, Painter().device())
                                .elidedText(m_footerCaption, Qt::ElideMiddle, std::max(room, 1));
    if (!caption.isEmpty())
        WriteText(TPrintItem::ikFooter, 0, 0, 12, y, SmallFont, caption);
    // A negative x right-aligns the number so that it ends at the right edge.
    WriteText(TPrintItem::ikFooter, 0, 0, -right, y, SmallFont, number);
}

double THomologationPrint::BodyBottomMm() const
{
    // The distance from the printable top to the foot of the sheet, less kSheetBottomMm: for a 297
    // mm page printable from its top, 291 mm, so the body ends at 291 - 6 = 285 mm.
    const double sheetLimit =
        (PhysicalHeightPixels() - PrintableTopPixels()) / m_pixelsPerMm - kSheetBottomMm;
    return std::min(PrintableHeightMm(), sheetLimit) - kFooterMm;
}

int THomologationPrint::PrintableTopPixels() const
{
    // Called only for its check that a page is open; the other size getters do the same.
    Painter();
    if (m_target == TPrintTarget::Printer)
        return m_printer->pageRect(QPrinter::DevicePixel).toRect().top()
               - m_printer->paperRect(QPrinter::DevicePixel).toRect().top();
    // A PDF's printable top is the top margin of its layout at the resolution it is drawn in.
    return m_pdf->pageLayout().paintRectPixels(PdfResolution()).top();
}

void THomologationPrint::UpdateScale()
{
    QPainter &p = Painter();
    // One scale for both axes, from the vertical resolution; XPixels and YPixels use it alike.
    m_pixelsPerMm = p.device()->logicalDpiY() / kMmPerInch;
    // Each page starts without a brush, so RectangleMm draws outlines unless the canvas brush is
    // set.
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
}

QPainter &THomologationPrint::Painter() const
{
    if (!m_pageOpen)
        throw TPrintError(tr("No page is open to draw on"));
    return *m_painter;
}

int THomologationPrint::XPixels(double mm) const
{
    return static_cast<int>(std::nearbyint(mm * m_pixelsPerMm));
}

int THomologationPrint::YPixels(double mm) const
{
    return static_cast<int>(std::nearbyint(mm * m_pixelsPerMm));
}

void THomologationPrint::MoveToMm(double x, double y)
{
    Painter();
    // The pen position is kept in whole pixels, as XPixels and YPixels round.
    m_pen = QPointF(XPixels(x), YPixels(y));
}

int THomologationPrint::TextWidth(const TPrintFont &font, const QString &text) const
{
    return QFontMetrics(font.font, Painter().device()).horizontalAdvance(text);
}

int THomologationPrint::TextHeight(const TPrintFont &font) const
{
    return QFontMetrics(font.font, Painter().device()).height();
}

void THomologationPrint::TextOutMm(int dx, int dy, double x, double y, const TPrintFont &font,
                                   const QString &text)
{
    WriteText(TPrintItem::ikText, dx, dy, x, y, font, text);
}

void THomologationPrint::WriteText(TPrintItem::TKind kind, int dx, int dy, double x, double y,
                                   const TPrintFont &font, const QString &text)
{
    QPainter &p = Painter();
    const QFontMetrics metrics(font.font, p.device());
    const int width = metrics.horizontalAdvance(text);
    int px = XPixels(x);
    const int py = YPixels(y) + 1;
    // With a negative x the text ends one pixel left of |x|: at 20 pixels per mm, x = -100 gives
    // -2000, and a 300-pixel text starts at 1699 and ends at 1999.
    px = px < 0 ? -px - width - 1 : px + 1;
    // The canvas pen is restored after the text, so lines and rectangles keep it; the font stays
    // as set.
    const QPen pen = p.pen();
    p.setFont(font.font);
    p.setPen(font.colour);
    // drawText places the baseline, so the ascent is added to put the top of the text at py.
    p.drawText(QPoint(dx + px, dy + py + metrics.ascent()), text);
    p.setPen(pen);
    // The pen is left at the end of the text on its top line.
    m_pen = QPointF(dx + px + width, dy + py);
    if (m_recorder) {
        TPrintItem item;
        item.kind = kind;
        // The box is measured in pixels and then converted to millimetres of the printable area.
        item.mm = QRectF(dx + px, dy + py, width, metrics.height());
        item.mm = QRectF(item.mm.topLeft() / m_pixelsPerMm, item.mm.size() / m_pixelsPerMm);
        item.text = text;
        const QRectF ink =
            QRectF(metrics.tightBoundingRect(text)).translated(dx + px, dy + py + metrics.ascent());
        item.ink = QRectF(ink.topLeft() / m_pixelsPerMm, ink.size() / m_pixelsPerMm);
        item.colour = font.colour;
        Record(item);
    }
}

TPrintFont THomologationPrint::FittedFont(const TPrintFont &font, const QString &text,
                                          double maxWidth) const
{
    constexpr double kSmallest = 4, kStep = 0.5; // points
    TPrintFont fitted = font;
    // A maxWidth under 1 mm is treated as 1 mm.
    const int limit = XPixels(std::max(1.0, maxWidth));
    // Each pass sets the font half a point smaller while the text is still too wide; the last size
    // tried is 4 points, so a text may stay too wide. A 10-point text tries 9.5, 9 and so on.
    for (double size = font.font.pointSizeF(); size > kSmallest && TextWidth(fitted, text) > limit;
         size -= kStep)
        fitted.font.setPointSizeF(size - kStep);
    return fitted;
}

void THomologationPrint::TextOutMmFitted(int dx, int dy, double x, double y, const TPrintFont &font,
                                         const QString &text, double maxWidth)
{
    TextOutMm(dx, dy, x, y, FittedFont(font, text, maxWidth), text);
}

void THomologationPrint::LineMm(double x1, double y1, double x2, double y2)
{
    QPainter &p = Painter();
    p.drawLine(QPoint(XPixels(x1), YPixels(y1)), QPoint(XPixels(x2), YPixels(y2)));
    m_pen = QPointF(XPixels(x2), YPixels(y2));
    TPrintItem item;
    item.kind = TPrintItem::ikLine;
    // Lines are recorded in the millimetres given, before rounding to pixels.
    item.mm = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    Record(item);
}

void THomologationPrint::RectangleMm(double x1, double y1, double x2, double y2)
{
    QPainter &p = Painter();
    const int left = XPixels(x1), top = YPixels(y1);
    p.drawRect(QRect(left, top, XPixels(x2) - left, YPixels(y2) - top));
    TPrintItem item;
    item.kind = TPrintItem::ikRectangle;
    item.mm = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    // Only a solid brush counts as filled.
    item.filled = p.brush().style() == Qt::SolidPattern;
    item.colour = p.brush().color();
    Record(item);
}

void THomologationPrint::PrintHeader(const QString &title)
{
    // Throws when no page is open, as Painter() does.
    UpdateScale();
    const int right = static_cast<int>(std::nearbyint(PhysicalWidthPixels() / m_pixelsPerMm - 12));
    // The header title also becomes the caption of this page's footer.
    m_footerCaption = title;
    const QString date = ShortDateLongTime(QDateTime::currentDateTime());
    // A long title keeps clear of the date: smaller first, then shortened in the middle.
    constexpr double kGapMm = 4, kSmallestTitle = 10; // points
    // The title may reach 4 mm before the date, which is right-aligned at the same right edge,
    // less 2 pixels more.
    const int room = XPixels(right - 12 - kGapMm) - TextWidth(SmallFont, date) - 2;
    TPrintFont font = TitleFont;
    QString text = QStringLiteral("Zandavo - ") + title;
    // The title shrinks by half a point down to 10 points, and only a title still too wide is
    // elided in the middle.
    while (TextWidth(font, text) > room && font.font.pointSizeF() > kSmallestTitle)
        font.font.setPointSizeF(font.font.pointSizeF() - 0.5);
    if (TextWidth(font, text) > room)
        text = QFontMetrics(font.font, Painter().device())
                   .elidedText(text, Qt::ElideMiddle, std::max(room, 1));
    TextOutMm(0, 0, 12, 12, font, text);
    TextOutMm(0, 0, -right, 12, SmallFont, date);
    LineMm(12, 18, right, 18);
    MoveToMm(12, 19);
}

int THomologationPrint::PhysicalWidthPixels() const
{
    Painter();
    if (m_target == TPrintTarget::Printer)
        return m_printer->paperRect(QPrinter::DevicePixel).toRect().width();
    // For a PDF the sizes come from the writer's page layout at the resolution it is drawn in, not
    // from the painter.
    return m_pdf->pageLayout().fullRectPixels(PdfResolution()).width();
}

int THomologationPrint::PhysicalHeightPixels() const
{
    Painter();
    if (m_target == TPrintTarget::Printer)
        return m_printer->paperRect(QPrinter::DevicePixel).toRect().height();
    return m_pdf->pageLayout().fullRectPixels(PdfResolution()).height();
}

int THomologationPrint::PrintableWidthPixels() const
{
    Painter();
    if (m_target == TPrintTarget::Printer)
        return m_printer->pageRect(QPrinter::DevicePixel).toRect().width();
    return m_pdf->pageLayout().paintRectPixels(PdfResolution()).width();
}

int THomologationPrint::PrintableHeightPixels() const
{
    Painter();
    if (m_target == TPrintTarget::Printer)
        return m_printer->pageRect(QPrinter::DevicePixel).toRect().height();
    return m_pdf->pageLayout().paintRectPixels(PdfResolution()).height();
}

void THomologationPrint::Record(TPrintItem item)
{
    if (!m_recorder)
        return;
    // Each item takes the number of the page open when it is recorded; without a recorder nothing
    // is kept.
    item.page = m_pageCount;
    m_recorder->push_back(std::move(item));
}

} // namespace zandavo
