#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include "ElementType.h"

class QTextBrowser;

namespace zandavo {

// The user guide in a window of its own (docs/user-guide.md, shown as formatted text with its
// pictures). One window serves the whole program; F1 opens it at the section of what has the
// focus: the shown element's editor in the main window, or the dialog F1 was pressed in.
class THelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The guide's headings that windows open at.
    static inline const QString kStart = QStringLiteral("Getting started");
    static inline const QString kSurvey = QStringLiteral("A three-station survey step by step");
    static inline const QString kReadings =
        QStringLiteral("Polar, X,Y, GPS and meter-table readings");
    static inline const QString kColours =
        QStringLiteral("Reading the colours and the Ranking checks");
    static inline const QString kSketch = QStringLiteral("The sketch");
    static inline const QString kPrinting = QStringLiteral("Printing and PDF");
    static inline const QString kInstrument = QStringLiteral("The instrument window");
    static inline const QString kDossier = QStringLiteral("Dossier, notes and officials");

    // The guide built into the program (qrc:), with its pictures under "screenshots/".
    static QUrl GuideUrl();
    // The section that explains the editor of an element kind.
    static QString SectionFor(TElementType kind);
    // Opens (or brings forward) the program's help window at `section`, a heading of the guide.
    static THelpWindow *Open(QWidget *from, const QString &section);
    // F1 in `window` (a dialog or a tool window) opens the guide at `section`.
    static void InstallShortcut(QWidget *window, const QString &section);

    explicit THelpWindow(QWidget *parent = nullptr);

    // Scrolls so that the heading `section` is at the top; false when the guide has none.
    bool ShowSection(const QString &section);
    // The heading of the section shown at the top, for tests.
    QString CurrentSection() const;
    bool HasGuide() const { return m_loaded; }

private:
    // Pictures wider than `widest` pixels are shown at that width.
    void FitPictures(int widest);

    QTextBrowser *m_browser = nullptr;
    bool m_loaded = false;
};

} // namespace zandavo
