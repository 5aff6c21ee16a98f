/*
 * Builds the new-file assistant dialog as three tabs: discipline ticks, content ticks and
 * measurement defaults read from the ini object. Previous and Next move between tabs, and each tab
 * change runs UpdatePage, which sets the buttons and hides the content boxes that the ticked
 * disciplines cannot use. Create file first writes the measurement choices back to the ini and
 * saves it. It then passes the element kinds derived from Choice to the createFile callback, and
 * the dialog closes only when that callback returns true.
 */
#include "TFormWizard.h"

#include "IniHomologation.h"
#include "TElementIcons.h"
#include "THelpWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zandavo {

namespace {

// Smallest size the dialog may shrink to, in pixels.
constexpr int kDesignedWidth = 368;
constexpr int kDesignedHeight = 302;
// Side of the square pixmap drawn beside each check box, in pixels.
constexpr int kPictureSize = 32;

// A picture that toggles its check box when clicked.
class TBoxPicture : public QLabel
{
public:
    // m_box is not owned here; BoxPage puts the box and its picture on the same page.
    TBoxPicture(const QIcon &icon, QCheckBox *box, QWidget *parent) : QLabel(parent), m_box(box)
    {
        setPixmap(icon.pixmap(kPictureSize, kPictureSize));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acting on release, and only inside the label, lets a press that is dragged off the
        // picture be abandoned without toggling, as a button does.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_box->toggle();
    }

private:
    QCheckBox *m_box;
};

// Lays the boxes out one per row, picture in column 0 and box in column 1. addWidget moves each
// box onto the new page, and UpdatePage relies on that when it finds a box's row through its
// parent's grid.
QWidget *BoxPage(const std::vector<std::pair<QCheckBox *, QIcon>> &boxes, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    int row = 0;
    for (const auto &[box, icon] : boxes) {
        grid->addWidget(new TBoxPicture(icon, box, page), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    // Column 1 takes the spare width, and an empty stretch row after the last box takes the spare
    // height, so the rows stay packed at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return page;
}

} // namespace

TFormWizard::TFormWizard(TIniHomologation &ini, TCreateFile createFile, QWidget *parent)
    : QDialog(parent), m_ini(ini), m_createFile(std::move(createFile))
{
    setObjectName(QStringLiteral("FormWizard"));
    setWindowTitle(tr("New homologation file assistant"));
    THelpWindow::InstallShortcut(this, THelpWindow::kStart);
    setWindowIcon(TElementIcons::AppIcon());

    // Both arrays are indexed by TWizardChoice::TDiscipline, so their order must follow wdClassic,
    // wdDisabled, wdCableski, wdBarefoot. QT_TR_NOOP only marks the texts; tr translates them
    // below.
    const char *disciplines[] = {QT_TR_NOOP("Waterski classic"), QT_TR_NOOP("Disabled"),
                                 QT_TR_NOOP("Cableski"), QT_TR_NOOP("Barefoot")};
    const TElementType disciplinePictures[] = {etClassicSlalomCourse, etDisabledSlalomCourse,
                                               etCableskiCourse, etBarefootJumpCourse};
    std::vector<std::pair<QCheckBox *, QIcon>> first;
    for (int i = 0; i < TWizardChoice::wdCount; ++i) {
        disciplineBoxes[i] = new QCheckBox(tr(disciplines[i]), this);
        first.emplace_back(disciplineBoxes[i], TElementIcons::Icon(disciplinePictures[i]));
    }
    // Indexed by TWizardChoice::TContent. The doubled ampersand shows one literal "&" in a
    // check-box label instead of marking a shortcut key.
    const char *contents[] = {QT_TR_NOOP("Homologation dossier && official list"),
                              QT_TR_NOOP("Slalom course"), QT_TR_NOOP("8 buoys slalom course"),
                              QT_TR_NOOP("Trick course"), QT_TR_NOOP("Jump course")};
    const TElementType contentPictures[] = {etClassicDossier2026, etClassicSlalomCourse,
                                            etClassicSlalomCourse8, etClassicTrickCourse,
                                            etClassicJumpCourse};
    std::vector<std::pair<QCheckBox *, QIcon>> second;
    for (int i = 0; i < TWizardChoice::wcCount; ++i) {
        contentBoxes[i] = new QCheckBox(tr(contents[i]), this);
        second.emplace_back(contentBoxes[i], TElementIcons::Icon(contentPictures[i]));
    }

    auto *measurement = new QWidget(this);
    modeBox = new QComboBox(measurement);
    modeBox->addItems({tr("Polar"), tr("3 stations"), tr("Stations 1,2"), tr("Stations 1,3"),
                       tr("Stations 2,3"), tr("X,Y coordinates"), tr("GPS coordinates")});
    // The combo indices are the THomoMode ordinals, as CreateFile casts them back, so the item
    // order here must match that enum; the same holds for the unit and level lists.
    modeBox->setCurrentIndex(int(m_ini.DefaultMode()));
    unitBox = new QComboBox(measurement);
    unitBox->addItems({tr("Grades"), tr("Decimal Degres"), tr("Min sec degres")});
    // A unit the list does not hold (radians) shows no choice and stays as it is.
    unitBox->setCurrentIndex(int(m_ini.DefaultUnit()) < unitBox->count() ? int(m_ini.DefaultUnit())
                                                                         : -1);
    levelBox = new QComboBox(measurement);
    levelBox->addItems({tr("Normal"), tr("Ranking List")});
    levelBox->setCurrentIndex(int(m_ini.DefaultLevel()));
    buoyRadiusBox = new QCheckBox(tr("Add buoy radius to polar distance"), measurement);
    buoyRadiusBox->setChecked(m_ini.DefaultAddBuoyRadius());
    auto *note = new QLabel(tr("check it for prismless theodolite"), measurement);
    auto *form = new QFormLayout(measurement);
    form->addRow(tr("Homologation mode"), modeBox);
    form->addRow(tr("Angle unit"), unitBox);
    form->addRow(tr("Homologation level"), levelBox);
    form->addRow(buoyRadiusBox);
    form->addRow(note);

    pages = new QTabWidget(this);
    pages->addTab(BoxPage(first, pages), tr("Disciplines"));
    pages->addTab(BoxPage(second, pages), tr("Content"));
    pages->addTab(measurement, tr("Measurement"));
    // UpdatePage runs on every tab change. Check-box toggles are not connected, so the content
    // page is brought in line with the discipline ticks when the user moves to it.
    connect(pages, &QTabWidget::currentChanged, this, &TFormWizard::UpdatePage);

    cancelButton = new QPushButton(tr("Cancel"), this);
    previousButton = new QPushButton(tr("< Previous"), this);
    nextButton = new QPushButton(tr("Next >"), this);
    createButton = new QPushButton(tr("Create file"), this);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // ShowPage ignores an index outside the tabs, so Previous on the first page or Next on the
    // last does nothing even before UpdatePage disables them.
    connect(previousButton, &QPushButton::clicked, this,
            [this] { ShowPage(pages->currentIndex() - 1); });
    connect(nextButton, &QPushButton::clicked, this,
            [this] { ShowPage(pages->currentIndex() + 1); });
    connect(createButton, &QPushButton::clicked, this, &TFormWizard::CreateFile);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    buttons->addWidget(previousButton);
    buttons->addWidget(nextButton);
    buttons->addWidget(createButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    // The layout may grow the dialog, but never below the designed size.
    setMinimumSize(kDesignedWidth, kDesignedHeight);
    // The connection was made after the tabs were added, so no currentChanged has reached
    // UpdatePage yet; this call sets the buttons for the first tab.
    UpdatePage();
}

// Reads the ticks straight from the boxes, visible or not, into a fresh TWizardChoice.
TWizardChoice TFormWizard::Choice() const
{
    TWizardChoice choice;
    for (int i = 0; i < TWizardChoice::wdCount; ++i)
        choice.disciplines[i] = disciplineBoxes[i]->isChecked();
    for (int i = 0; i < TWizardChoice::wcCount; ++i)
        choice.contents[i] = contentBoxes[i]->isChecked();
    return choice;
}

void TFormWizard::ShowPage(int page)
{
    // Out-of-range pages are dropped silently rather than clamped.
    if (page >= 0 && page < pages->count())
        pages->setCurrentIndex(page);
}

void TFormWizard::UpdatePage()
{
    const int page = pages->currentIndex();
    // With the three tabs, page 2 is last: Next is hidden and disabled, and Create file shows and
    // becomes the default button for Enter. On pages 0 and 1, Next is the default.
    const bool last = page == pages->count() - 1;
    previousButton->setEnabled(page > 0);
    nextButton->setVisible(!last);
    nextButton->setEnabled(!last);
    createButton->setVisible(last);
    if (last)
        createButton->setDefault(true);
    else
        nextButton->setDefault(true);

    // A hidden box keeps its tick and still counts.
    const TWizardChoice choice = Choice();
    // Slalom, buoys and trick courses are offered for the water disciplines (classic, disabled,
    // cableski), jump for any discipline, and the dossier box is never hidden. For example, only
    // Barefoot ticked leaves Dossier and Jump visible.
    const bool water = choice.disciplines[TWizardChoice::wdClassic]
                       || choice.disciplines[TWizardChoice::wdDisabled]
                       || choice.disciplines[TWizardChoice::wdCableski];
    bool any = false;
    for (const bool ticked : choice.disciplines)
        any = any || ticked;
    contentBoxes[TWizardChoice::wcSlalom]->setVisible(water);
    contentBoxes[TWizardChoice::wcSlalomBuoys]->setVisible(water);
    contentBoxes[TWizardChoice::wcTrick]->setVisible(water);
    contentBoxes[TWizardChoice::wcJump]->setVisible(any);
    // Cableski ticked without classic or disabled relabels the box "4 buoys"; ticking Barefoot as
    // well does not change that.
    contentBoxes[TWizardChoice::wcSlalomBuoys]->setText(
        WizardShowsFourBuoys(choice) ? tr("4 buoys slalom course") : tr("8 buoys slalom course"));
    // The pictures follow their boxes.
    for (QCheckBox *box : contentBoxes) {
        // The cast holds because BoxPage made each content box a child of a page laid out by a
        // QGridLayout; the picture sits in column 0 of the same row.
        auto *grid = static_cast<QGridLayout *>(box->parentWidget()->layout());
        const int index = grid->indexOf(box);
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // isVisibleTo(page) is used instead of isVisible because the content tab may not be
        // current, and then isVisible would report every box hidden.
        if (QLayoutItem *picture = grid->itemAtPosition(row, 0); picture && picture->widget())
            picture->widget()->setVisible(box->isVisibleTo(box->parentWidget()));
    }
}

void TFormWizard::CreateFile()
{
    // The measurement defaults are stored and saved before the document is requested, so they stay
    // saved even when createFile reports a cancel and the dialog remains open.
    m_ini.SetDefaultMode(static_cast<THomoMode>(modeBox->currentIndex()));
    // Index -1 means the stored unit is not in the list; it is then left unchanged.
    if (unitBox->currentIndex() >= 0)
        m_ini.SetDefaultUnit(static_cast<TAngleUnit>(unitBox->currentIndex()));
    m_ini.SetDefaultAddBuoyRadius(buoyRadiusBox->isChecked());
    m_ini.SetDefaultLevel(static_cast<THomoLevel>(levelBox->currentIndex()));
    m_ini.Save();
    // On false the dialog stays open, so the user can change the choice or cancel.
    if (!m_createFile(WizardElementKinds(Choice())))
        return;
    accept();
}

} // namespace zandavo
