/*
 * The base element editor. It holds the element it edits and the services the main window hands
 * over. When no service is given, it creates its own message-box dialogs and print settings on
 * first use. Keypad shortcuts zoom the editor in steps: each step scales the fonts and the
 * hand-placed sizes by 1.25 or 0.8 and keeps the overall factor in m_zoom. RunGuarded and the
 * printing methods wrap work in error handling and a print document. Most other virtual operations
 * are empty defaults that subclasses replace.
 */
#include "TFormElement.h"

#include "dialogs/TMessageBoxDialogs.h"

#include "PrintCommands.h"
#include "PrintSettings.h"
#include "TBusyCursor.h"
#include "TFileText.h"
#include "TSilentAbort.h"
#include "TUiFont.h"
#include "TUserTexts.h"

#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace zandavo {

namespace {

// Rounds to the nearest whole point and never below 1. The zoom steps come out as 8 to 10 (10.0),
// 13 (12.5) and 16 (16.25), and going back down as 13 (12.8), 10 (10.4) and 8.
int ScaledPoints(int points, long double ratio)
{
    return std::max(1, int(std::lround(double(points * ratio))));
}

// Zero and negative sizes stay as they are, so a size that was never set is not turned into 1
// pixel.
int ScaledPixels(int pixels, long double ratio)
{
    // QWIDGETSIZE_MAX means "no limit" and stays so.
    if (pixels <= 0 || pixels >= QWIDGETSIZE_MAX)
        return pixels;
    return std::max(1, int(std::lround(double(pixels * ratio))));
}

} // namespace

QFont TFormElement::DesignedFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kDesignedPointSize);
    // The font is passed through TUiFont::Unshaped before use.
    return TUiFont::Unshaped(font);
}

TFormElement::TFormElement(THomologationElement *element, QWidget *pane)
    : QWidget(pane), m_element(element)
{
    setAutoFillBackground(true);
    setFont(DesignedFont());
    if (pane) {
        // A pane without a layout gets a margin-free vertical one, so the editor fills it; with a
        // layout already there the editor is added to it.
        if (!pane->layout()) {
            auto *layout = new QVBoxLayout(pane);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        pane->layout()->addWidget(this);
    }
    // The zoom keys exist from construction, before any element is loaded.
    CreateZoomKeys();
}

TFormElement::~TFormElement() = default;

void TFormElement::CreateZoomKeys()
{
    // Ctrl with the keypad's +, - and 0 (Insert with Num Lock off) zooms the editor that has the
    // focus; the Zoom commands of the main window serve the other keys.
    static constexpr struct {
        Qt::Key key;
        void (TFormElement::*zoom)();
    } kZoomKeys[] = {{Qt::Key_0, &TFormElement::ZoomReset},
                     {Qt::Key_Insert, &TFormElement::ZoomReset},
                     {Qt::Key_Plus, &TFormElement::ZoomIn},
                     {Qt::Key_Minus, &TFormElement::ZoomOut}};
    // Four shortcuts: two for reset (keypad 0, or Insert when Num Lock is off), and one each for
    // in and out.
    for (const auto &[key, zoom] : kZoomKeys) {
        auto *shortcut =
            new QShortcut(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | key), this);
        // WidgetWithChildrenShortcut makes a shortcut fire only while the focus is inside this
        // editor, so several editors never react to one key press.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Calling through the member pointer still uses virtual dispatch, so a subclass's zoom
        // overrides are the ones run.
        connect(shortcut, &QShortcut::activated, this, [this, zoom] { (this->*zoom)(); });
    }
}

// Only the overall factor is kept here: two ZoomIn steps give 1.5625.
void TFormElement::ScaleZoom(long double ratio) { m_zoom *= ratio; }

// The lines are ignored here; a subclass that calls this base loads the kind's settings through
// the virtual LoadSettings.
void TFormElement::LoadFromLines(const std::vector<std::string> &) { LoadSettings(); }

void TFormElement::SaveToLines(std::vector<std::string> &) { SaveSettings(); }

void TFormElement::ImportFile(const QString &) {}

void TFormElement::DropFile(const QString &) {}

// A TSilentAbort (a Cancel answer) ends the work without a message. Any other std::exception is
// shown as an error. Both give false. Exceptions of other types are not caught here.
bool TFormElement::RunGuarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const TSilentAbort &) {
    } catch (const std::exception &error) {
        Dialogs().ShowError(TUserTexts::ErrorText(error));
    }
    return false;
}

TDialogs &TFormElement::Dialogs()
{
    // The main window's dialogs are preferred. Without them, message boxes over this editor,
    // titled "Homologation", are made once and kept for the editor's lifetime.
    if (m_services.dialogs)
        return *m_services.dialogs;
    if (!m_ownDialogs)
        m_ownDialogs = std::make_unique<TMessageBoxDialogs>(this, [] {
            return QStringLiteral("Homologation");
        });
    return *m_ownDialogs;
}

TPrintSettings &TFormElement::PrintSettings()
{
    if (m_services.print)
        return *m_services.print;
    // Default print settings are made once, so a printer chosen through them stays chosen for
    // later prints from this editor.
    if (!m_ownPrintSettings)
        m_ownPrintSettings = std::make_unique<TPrintSettings>();
    return *m_ownPrintSettings;
}

int TFormElement::FontSize() const { return font().pointSize(); }

// Controls that inherit their font follow the editor's new font by themselves. Only controls with
// a font of their own (WA_SetFont) are scaled one by one, in points or, if they have none, in
// pixels.
void TFormElement::ScaleLayout(long double ratio)
{
    QFont own = font();
    own.setPointSize(ScaledPoints(own.pointSize(), ratio));
    setFont(own);
    const QList<QWidget *> children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->testAttribute(Qt::WA_SetFont)) {
            QFont f = child->font();
            if (f.pointSize() > 0)
                f.setPointSize(ScaledPoints(f.pointSize(), ratio));
            else if (f.pixelSize() > 0)
                f.setPixelSize(ScaledPixels(f.pixelSize(), ratio));
            child->setFont(f);
        }
        const QSize min = child->minimumSize();
        const QSize max = child->maximumSize();
        // A minimum is scaled only when one is set, and a maximum only when limited; ScaledPixels
        // keeps the unlimited side at QWIDGETSIZE_MAX.
        if (min.width() > 0 || min.height() > 0)
            child->setMinimumSize(ScaledPixels(min.width(), ratio),
                                  ScaledPixels(min.height(), ratio));
        if (max.width() < QWIDGETSIZE_MAX || max.height() < QWIDGETSIZE_MAX)
            child->setMaximumSize(ScaledPixels(max.width(), ratio),
                                  ScaledPixels(max.height(), ratio));
        // Controls placed by hand move and grow with the zoom; laid-out ones follow their layout.
        QWidget *parent = child->parentWidget();
        // A control counts as laid out only if its parent's layout holds it directly; those in
        // nested layouts or none are moved and resized here.
        const bool managed = parent && parent->layout() && parent->layout()->indexOf(child) >= 0;
        // Windows are skipped, since their geometry is a place on the screen.
        if (!managed && !child->isWindow())
            child->setGeometry(ScaledPixels(child->x(), ratio), ScaledPixels(child->y(), ratio),
                               ScaledPixels(child->width(), ratio),
                               ScaledPixels(child->height(), ratio));
    }
}

void TFormElement::ZoomIn()
{
    // At 13 points one more step still reaches 16; at 16 the key does nothing.
    if (FontSize() >= kLargestPointSize)
        return;
    ScaleLayout(1.25L);
    // The layout is scaled first, then the virtual ScaleZoom, so subclasses refit their parts
    // against fonts that are already scaled.
    ScaleZoom(1.25L);
}

void TFormElement::ZoomOut()
{
    // The designed size is also the smallest zoom.
    if (FontSize() <= kDesignedPointSize)
        return;
    ScaleLayout(0.8L);
    ScaleZoom(0.8L);
}

void TFormElement::ZoomReset()
{
    bool stepped = false;
    // The font is stepped with the same ratios as the keys until it is back at the designed size.
    // For example, from 13 points two 0.8 steps give 10 and then 8.
    while (FontSize() < kDesignedPointSize) {
        ScaleLayout(1.25L);
        stepped = true;
    }
    while (FontSize() > kDesignedPointSize) {
        ScaleLayout(0.8L);
        stepped = true;
    }
    // The factor is divided out instead of being set to 1, so subclasses see the reset as one more
    // ScaleZoom ratio. For example, after two steps in, 1.5625 times 0.64 gives 1.
    if (stepped)
        ScaleZoom(1.0L / m_zoom);
}

void TFormElement::ResetPanelSizes(int) {}

void TFormElement::LoadSettings() {}

void TFormElement::SaveSettings() {}

void TFormElement::ShowSketch() {}

void TFormElement::Show3D() {}

void TFormElement::CalcBestStations() {}

void TFormElement::PrintElement(TPrintTarget target, const QString &pdfFileName)
{
    // The busy cursor lasts until the document has been printed.
    TBusyCursor busy;
    THomologationPrint page(target, pdfFileName, &PrintSettings().Printer());
    if (m_element)
        page.SetTitle(TFileText::ToDisplay(m_element->ElementCaption()));
    // PrintTo is virtual, so a subclass's own drawing fills the document.
    PrintDocument(page, [this](THomologationPrint &p) { PrintTo(p); });
}

void TFormElement::PrintTo(THomologationPrint &page)
{
    // Without an element nothing is drawn.
    if (m_element)
        PrintElementTo(page, *m_element, PrintSettings());
}

void TFormElement::PrintSketch(TPrintTarget, const QString &) {}

QString TFormElement::ReceiveReading(int, char, long double, long double, long double, long double)
{
    return {};
}

void TFormElement::SetModified(bool modified)
{
    // Without an element there is no flag to set, and no signal is sent.
    if (!m_element)
        return;
    m_element->SetModified(modified);
    // Only becoming modified is announced; clearing the flag is silent.
    if (modified)
        emit ElementModified();
}

} // namespace zandavo
