/*
 * Builds a read-only form from a format file. LoadFromLines hands the element's lines to the base,
 * finds the format file their stored value names, and reads and splits it. BuildForm then replaces
 * the scroll area's widget with a fresh one holding one control per entry the format reader
 * yields, each placed at its own geometry. The form is sized to the union of the controls'
 * rectangles, so the scroll area scrolls over exactly that extent. A missing or unreadable file
 * leaves an empty form of size zero.
 */
#include "TFormFormattedDossier.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "FileBytes.h"
#include "FileError.h"
#include "FormatFile.h"
#include "IniHomologation.h"
#include "LineText.h"
#include "NotePrint.h"
#include "TFileText.h"

namespace zandavo {

namespace {

// Pixel size of the form's fixed-pitch font; it also sets the character width handed to the format
// reader.
constexpr int kFormPixelSize = 13;

// A control of the form; every field is read-only, since nothing typed there is kept.
QWidget *MakeControl(const TFormatControl &control, QWidget *form)
{
    // Labels, memos and lists return from the switch; the three edit kinds break out of it to the
    // shared line edit below.
    switch (control.kind) {
    case fkLabel: {
        auto *label = new QLabel(TFileText::ToDisplay(control.text), form);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case fkMemo: {
        auto *memo = new QPlainTextEdit(form);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setReadOnly(true);
        return memo;
    }
    case fkList: {
        auto *box = new QComboBox(form);
        box->setEditable(!control.fixedList);
        box->addItems(TFileText::ToDisplay(control.choices));
        // Index -1 leaves the list blank, since no value is loaded into it.
        box->setCurrentIndex(-1);
        box->setEnabled(false);
        return box;
    }
    case fkEdit:
    case fkDate:
    case fkMasked:
        break;
    }
    auto *edit = new QLineEdit(form);
    if (control.kind == fkMasked)
        edit->setInputMask(QString::fromLatin1(control.inputMask.c_str()));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

TFormFormattedDossier::TFormFormattedDossier(THomologationElement *element, QWidget *pane)
    : TFormElement(element, pane), m_scrollBox(new QScrollArea(this))
{
    m_scrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // Not resizable: the form keeps the size BuildForm gives it, and the scroll area shows scroll
    // bars when it is larger than the viewport.
    m_scrollBox->setWidgetResizable(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollBox);
}

QString TFormFormattedDossier::FindFormatFile(const std::string &storedValue) const
{
    const QString name = TFileText::ToDisplay(FormatFileName(storedValue));
    // An empty name means no format file is named, so no folder is searched.
    if (name.isEmpty())
        return {};
    // The program's folder is tried first, so a copy there wins over any data folder.
    const QFileInfo beside(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    if (beside.isFile())
        return beside.absoluteFilePath();
    if (const TIniHomologation *ini = Services().ini; ini && !ini->DataFolders().Empty()) {
        // The data folder itself (the empty prefix), then its discipline subfolders, in this
        // order; the first existing file wins. The search is skipped without an ini or when it has
        // no data folders.
        for (const char *folder : {"", "Classic/", "Disabled/", "Cableski/", "Barefoot/"}) {
            const QFileInfo file(
                QString::fromStdString(ini->DataFolders().Find(folder + name.toStdString())));
            if (file.isFile())
                return file.absoluteFilePath();
        }
    }
    return {};
}

void TFormFormattedDossier::LoadFromLines(const std::vector<std::string> &lines)
{
    TFormElement::LoadFromLines(lines);
    m_formatFilePath = FindFormatFile(FormatFileValue(lines));
    // Cleared first, so no file or a failed read leaves no lines from the previous load.
    m_formatLines.clear();
    if (!m_formatFilePath.isEmpty()) {
        try {
            const std::string bytes = ReadFileBytes(m_formatFilePath.toStdString());
            m_formatLines = SplitLines(DecodeText(bytes).text);
        } catch (const TFileError &) {
            m_formatFilePath.clear(); // unreadable: the pane stays empty, as without a file
        }
    }
    // Rebuilt on every load, even without a file, so the previous element's controls are dropped.
    BuildForm();
}

void TFormFormattedDossier::BuildForm()
{
    // takeWidget hands back the old form, deleted here together with its child controls; on the
    // first build it returns null, which delete ignores.
    delete m_scrollBox->takeWidget();
    m_form = new QWidget;
    m_form->setFont(WithFixedPitch([] {
        QFont font(QStringLiteral("Courier New"));
        font.setPixelSize(kFormPixelSize);
        return font;
    }()));
    // The width of 'g' in the fixed-pitch font, passed to the format reader with the lines.
    const int charWidth = QFontMetrics(m_form->font()).horizontalAdvance(QLatin1Char('g'));
    QSize extent(0, 0);
    if (!m_formatFilePath.isEmpty()) {
        for (const TFormatControl &control : ReadFormatFile(m_formatLines, charWidth)) {
            QWidget *widget = MakeControl(control, m_form);
            widget->setGeometry(control.left, control.top, control.width, control.height);
            // The extent grows to cover every control: controls at (10, 20) of 100 x 21 and at (0,
            // 60) of 50 x 21 give 110 x 81.
            extent = extent.expandedTo(
                QSize(control.left + control.width, control.top + control.height));
        }
    }
    m_form->setMinimumSize(extent);
    m_form->resize(extent);
    m_scrollBox->setWidget(m_form);
}

} // namespace zandavo
