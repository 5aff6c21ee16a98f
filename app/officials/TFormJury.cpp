/*
 * Builds the form that edits one officials list: a title, a check box choosing whether names are
 * looked up in the kind's officials file, and a grid whose model holds the rows and whose delegate
 * supplies the cell editors. Lines come in through LoadFromLines into the model's rows and go back
 * out through SaveToLines, after the open editor has been committed. ImportFile decodes a file
 * into lines and takes the same path. The delegate holds a pointer to m_officials, so reading or
 * clearing that list here changes what the next opened editor suggests. Column widths are
 * recomputed from the zoom scale after each load, cell edit and zoom.
 */
#include "TFormJury.h"

#include "TOfficialsGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <array>

#include "AppSettingsKeys.h"
#include "DesignedSizes.h"
#include "FileBytes.h"
#include "IniHomologation.h"
#include "LineText.h"
#include "OfficialsPrint.h"
#include "TBusyCursor.h"
#include "TFileText.h"
#include "TOfficialsDelegate.h"
#include "TOfficialsModel.h"
#include "dialogs/TDialogs.h"

namespace zandavo {

namespace {

// The titles of the officials tables (document/OfficialsTables.cpp), listed for lupdate; the title
// is translated by its English text.
[[maybe_unused]] constexpr const char *kTitles[] = {
    QT_TRANSLATE_NOOP("zandavo::TFormJury", "Official list - Waterski"),
    QT_TRANSLATE_NOOP("zandavo::TFormJury", "Official list - Disabled"),
    QT_TRANSLATE_NOOP("zandavo::TFormJury", "Official list - Cableski"),
    QT_TRANSLATE_NOOP("zandavo::TFormJury", "Official list - Barefoot"),
};

// Column widths in pixels at 96 dots per inch, in column order; the captions may ask for more.
constexpr std::array<int, kOfficialColumnCount> kColumnWidths{33, 85,  151, 120, 128, 51,
                                                              80, 120, 68,  44,  44,  44};

// The selected row's colour.
const QColor kSkyBlue(166, 202, 240);
// The title's text colour.
const QColor kDarkBlue(0, 0, 128);

// Nests the flag under the element's own settings key, so each element keeps its own check box
// state.
std::string SettingPath(const THomologationElement &element)
{
    return element.SettingsKey() + "/" + kSettingUseOfficialList;
}

} // namespace

// With no element the etOfficials kind is looked up; a kind without info falls back to a
// default-built TOfficialsKindInfo. The delegate gets the address of m_officials, so both always
// see the same list.
TFormJury::TFormJury(THomologationElement *element, QWidget *pane)
    : TFormElement(element, pane), m_kind(OfficialsKindInfo(element ? element->Kind() : etOfficials)
                                              .value_or(TOfficialsKindInfo{})),
      m_labelTitle(new QLabel(this)),
      m_checkBoxUseOfficialList(new QCheckBox(tr("Search officials in world wide database"), this)),
      m_treeListJury(new TOfficialsGrid(this)), m_model(new TOfficialsModel(this)),
      m_delegate(new TOfficialsDelegate(m_model, &m_officials, this))
{
    // The sans-serif hint lets a system without Tahoma pick a similar font. The size is 1.5 times
    // the form's, in integer points: 8 gives 12, 9 gives 13.
    QFont title(QStringLiteral("Tahoma"));
    title.setStyleHint(QFont::SansSerif);
    title.setPointSize(font().pointSize() * 3 / 2);
    title.setBold(true);
    m_labelTitle->setFont(title);
    m_labelTitle->setTextFormat(Qt::PlainText);
    QPalette titlePalette = m_labelTitle->palette();
    titlePalette.setColor(QPalette::WindowText, kDarkBlue);
    m_labelTitle->setPalette(titlePalette);
    // Checked until LoadSettings puts in the stored choice.
    m_checkBoxUseOfficialList->setChecked(true);

    m_treeListJury->setObjectName(QStringLiteral("TreeListJury"));
    m_treeListJury->setModel(m_model);
    m_treeListJury->setItemDelegate(m_delegate);
    m_treeListJury->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treeListJury->setSelectionMode(QAbstractItemView::SingleSelection);
    // Moving to a cell opens its editor at once.
    m_treeListJury->setEditTriggers(
        QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
        | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    m_treeListJury->verticalHeader()->hide();
    m_treeListJury->horizontalHeader()->setSectionsMovable(true);
    // Pos and Code stay in the model and are saved, but are not shown.
    m_treeListJury->setColumnHidden(ocPos, true);
    m_treeListJury->setColumnHidden(ocCode, true);
    m_treeListJury->setWordWrap(false);
    QPalette gridPalette = m_treeListJury->palette();
    // The same highlight in both groups keeps the selected row sky blue when the grid loses the
    // focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        gridPalette.setColor(group, QPalette::Highlight, kSkyBlue);
        gridPalette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    m_treeListJury->setPalette(gridPalette);

    auto *layout = new QVBoxLayout(this);
    // A third of a line height, e.g. 15 pixels gives 5.
    const int gap = fontMetrics().height() / 3;
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);
    layout->addWidget(m_labelTitle);
    layout->addWidget(m_checkBoxUseOfficialList);
    // A stretch of 1 gives the grid all the spare height.
    layout->addWidget(m_treeListJury, 1);

    connect(m_checkBoxUseOfficialList, &QCheckBox::clicked, this,
            &TFormJury::CheckBoxUseOfficialListClick);
    // Edits mark the element modified and widen columns, since new text may need more room.
    connect(m_model, &TOfficialsModel::CellEdited, this, [this] {
        SetModified(true);
        SetColumnWidths(m_columnScale);
    });
    connect(m_model, &TOfficialsModel::TextRefused, this, [] { QApplication::beep(); });
    connect(m_delegate, &TOfficialsDelegate::TextRefused, this, [] { QApplication::beep(); });
    // Names the refused character in an error message.
    connect(m_delegate, &TOfficialsDelegate::CharacterRefused, this,
            [this](const QString &character) {
                Dialogs().ShowError(TFileText::RefusalMessage(tr("The officials list"), character));
            });
}

TFormJury::~TFormJury() = default;

// Gives an empty name when there is no ini service or no data folder. Otherwise it searches the
// data folders for the relative path "dataFolder/officialsFile" of this kind.
QString TFormJury::OfficialsFileName() const
{
    const TIniHomologation *ini = Services().ini;
    if (!ini || ini->DataFolders().Empty())
        return {};
    return QString::fromStdString(ini->DataFolders().Find(std::string(m_kind.dataFolder) + '/'
                                                          + std::string(m_kind.officialsFile)));
}

// With no file name the list is emptied, so officials read for an earlier setting do not linger.
void TFormJury::ReadOfficials()
{
    const QString fileName = OfficialsFileName();
    if (fileName.isEmpty())
        m_officials.Clear();
    else
        m_officials.LoadFromFile(fileName.toStdString());
}

// The flag defaults to true when there is no ini service or no element.
void TFormJury::LoadSettings()
{
    bool use = true;
    if (TIniHomologation *ini = Services().ini; ini && Element())
        use = ini->Store().ReadBool(SettingPath(*Element()), true);
    {
        // Signals are blocked while the stored state is set, so nothing connected to the box
        // reacts. The list is then read or cleared right here.
        const QSignalBlocker blocker(m_checkBoxUseOfficialList);
        m_checkBoxUseOfficialList->setChecked(use);
    }
    if (use)
        ReadOfficials();
    else
        m_officials.Clear();
}

// Writes only when both an ini service and an element exist, the same condition LoadSettings reads
// under.
void TFormJury::SaveSettings()
{
    if (TIniHomologation *ini = Services().ini; ini && Element())
        ini->Store().WriteBool(SettingPath(*Element()), m_checkBoxUseOfficialList->isChecked());
}

// The modified flag is taken after the base class load and put back at the end, so the rows and
// widths set here do not count as an edit.
void TFormJury::LoadFromLines(const std::vector<std::string> &lines)
{
    TFormElement::LoadFromLines(lines);
    const bool modified = GetModified();
    // The tables' titles are NUL-terminated literals.
    m_labelTitle->setText(tr(m_kind.title.data()));
    // The kind's variant decides how the lines are parsed into rows.
    m_model->SetRows(LoadOfficialRows(m_kind.variant, lines));
    SetColumnWidths(m_columnScale);
    SetModified(modified);
}

// The open editor is committed first so that text still being typed reaches the model. The rows
// then replace the lines before the base class is given them.
void TFormJury::SaveToLines(std::vector<std::string> &lines)
{
    m_delegate->CommitOpenEditor();
    lines = SaveOfficialRows(m_model->Rows());
    TFormElement::SaveToLines(lines);
}

// An imported file goes through the same decode, split and LoadFromLines path as stored lines.
void TFormJury::ImportFile(const QString &fileName)
{
    const std::string bytes = ReadFileBytes(fileName.toStdString());
    LoadFromLines(SplitLines(DecodeText(bytes).text));
}

// After the list is read or cleared, an open editor is rebuilt so its suggestions come from the
// new list.
void TFormJury::CheckBoxUseOfficialListClick()
{
    if (m_checkBoxUseOfficialList->isChecked())
        ReadOfficials();
    else
        m_officials.Clear();
    ReopenEditor();
}

// Does nothing unless an editor is open and a cell is current.
void TFormJury::ReopenEditor()
{
    const QModelIndex current = m_treeListJury->currentIndex();
    if (!m_delegate->OpenEditor() || !current.isValid())
        return;
    // Clearing and then restoring the current index closes the editor. The CurrentChanged edit
    // trigger then opens a new one built from the current database.
    m_treeListJury->setCurrentIndex(QModelIndex());
    m_treeListJury->setCurrentIndex(current);
}

// The designed width is scaled by the screen's dots per inch over kLogicalDotsPerInch and by the
// zoom, then truncated. For example, 151 with a dots-per-inch ratio of 1.5 and scale 1 gives 226.
void TFormJury::SetColumnWidths(long double scale)
{
    // The designed width is the least; a caption or a value that needs more gets it.
    const QFontMetrics header(m_treeListJury->horizontalHeader()->font());
    QFont boldFont = m_treeListJury->font();
    boldFont.setBold(true);
    const QFontMetrics plain(m_treeListJury->font());
    const QFontMetrics bold(boldFont);
    // Two average character widths of room beside each caption or value.
    const int padding = plain.averageCharWidth() * 2;
    for (int c = 0; c < kOfficialColumnCount; ++c) {
        int width = int(kColumnWidths[static_cast<std::size_t>(c)] * m_treeListJury->logicalDpiX()
                        / static_cast<long double>(kLogicalDotsPerInch) * scale);
        // The caption plus padding and the header's own size hint can only widen the column.
        width = std::max({width, header.horizontalAdvance(TOfficialsModel::Caption(c)) + padding,
                          m_treeListJury->horizontalHeader()->sectionSizeHint(c)});
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QString text = m_model->index(row, c).data(Qt::DisplayRole).toString();
            // Position is drawn bold (the model's FontRole), so it is measured with bold metrics.
            const QFontMetrics &metrics = c == ocPosition ? bold : plain;
            width = std::max(width, metrics.horizontalAdvance(text) + padding);
        }
        m_treeListJury->setColumnWidth(c, width);
    }
    // Rows are one and a half lines plus 2 pixels high, e.g. a 16-pixel line gives 26.
    m_treeListJury->verticalHeader()->setDefaultSectionSize(plain.height() * 3 / 2 + 2);
}

void TFormJury::ScaleZoom(long double ratio)
{
    TFormElement::ScaleZoom(ratio);
    // Ratios compound: zooming by 1.25 twice gives a scale of 1.5625.
    m_columnScale *= ratio;
    SetColumnWidths(m_columnScale);
}

void TFormJury::PrintTo(THomologationPrint &page)
{
    // Committing first makes the printout include the text being typed; the busy cursor lasts
    // until printing returns.
    m_delegate->CommitOpenEditor();
    TBusyCursor busy;
    PrintOfficialsReport(page,
                         Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : QString(),
                         m_model->Rows());
}

} // namespace zandavo
