/*
 * A dossier element editor that builds its tabs and controls from the form definition held by
 * m_form, with one control per field in m_controls, indexed by field. Only the competition page
 * and the notice page are built at once. The other pages wait in m_pendingPages, and MakePage
 * builds them when their tab is first shown; MakeAllPages builds them all when an accessor needs
 * one. Loading fills m_form and ShowAll copies it into the controls with their signals blocked,
 * and user edits go back through UserChanged into m_form, then the statuses and the read-only
 * texts are refreshed. Memos are stored back when they lose the focus, and before saving or
 * printing.
 */
#include "TFormDossier2026.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <span>
#include <stdexcept>

#include "DossierPrint.h"
#include "DossierTemplates.h"
#include "FileBytes.h"
#include "FileError.h"
#include "HomologationDossier.h"
#include "IniHomologation.h"
#include "MemorySettingsStore.h"
#include "PlatformFolders.h"
#include "PrintSettings.h"
#include "SiteCodes.h"
#include "TBusyCursor.h"
#include "TDateText.h"
#include "TDossierChoiceBox.h"
#include "TFileText.h"
#include "TSiteCodeBox.h"
#include "TStorableTextGuard.h"
#include "TSurveyDateTimeEdit.h"
#include "TUserTexts.h"
#include "dialogs/TDialogs.h"

namespace zandavo {

namespace {

// A tab and its caption, left untranslated until BuildTabs passes it to tr.
struct TTabCaption {
    TDossierTab tab;
    const char *caption;
};
// The 2026 form's field tabs, in the order they appear.
constexpr TTabCaption kFieldTabs[] = {
    {TDossierTab::dtCompetition, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Competition")},
    {TDossierTab::dtBoat, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Boat checklist")},
    {TDossierTab::dtSlalom, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Slalom checklist")},
    {TDossierTab::dtTricks, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Tricks checkList")},
    {TDossierTab::dtJump, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Jump checklist")},
    {TDossierTab::dtJumpSetup, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "Jump setup")},
};
// The older and cableski form: one checklist in three pages (the cableski kind's in one), the
// jump ramp with its ramp setting, the video jump measurement.
constexpr TTabCaption kOlderFieldTabs[] = {
    {TDossierTab::dtCompetition, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Competition")},
    {TDossierTab::dtChecklist1, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "Checklist &1")},
    {TDossierTab::dtChecklist2, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "Checklist &2")},
    {TDossierTab::dtChecklist3, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "Checklist &3")},
    {TDossierTab::dtCableChecklist, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "Chec&klist")},
    {TDossierTab::dtJump, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Jump")},
    {TDossierTab::dtMeasurement, QT_TRANSLATE_NOOP("zandavo::TFormDossier2026", "&Measurement")},
};

// The checklist tabs get the instruction about X, OK and NA at their top.
bool IsChecklistTab(TDossierTab tab)
{
    return tab == TDossierTab::dtChecklist1 || tab == TDossierTab::dtChecklist2
           || tab == TDossierTab::dtChecklist3 || tab == TDossierTab::dtCableChecklist;
}

// Object names of the memo edits, indexed by TDossierMemo, so they must stay in that enum's order.
constexpr std::array<const char *, kDossierMemoCount> kMemoNames = {"MemoRemarks",
                                                                    "MemoHomologator",
                                                                    "MemoChiefJudge", "MemoScorer",
                                                                    "MemoNoticeRemarks"};

QString FromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A field's caption in the user's language; the form's own English text where there is no
// translation. The captions are listed for the translation files in DossierFieldCaptions.h.
QString FieldCaption(std::string_view caption)
{
    // Copied into a QByteArray because translate needs a C string ending in a null, which a
    // string_view need not have.
    const QByteArray source(caption.data(), qsizetype(caption.size()));
    return QCoreApplication::translate("DossierField", source.constData());
}

// File lines joined with "\n" for a text box; no lines give an empty text.
QString Joined(const TTextLines &lines)
{
    QStringList shown;
    shown.reserve(qsizetype(lines.size()));
    for (const std::string &line : lines)
        shown << TFileText::ToDisplay(line);
    return shown.join(QLatin1Char('\n'));
}

TTextLines Split(const QString &text, const QString &what)
{
    // An empty text gives no lines at all, not one empty line, so a cleared memo stores nothing;
    // "a\nb" gives two lines.
    TTextLines lines;
    if (text.isEmpty())
        return lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines.push_back(TFileText::ToFile(line, what));
    return lines;
}

QPlainTextEdit *TextView(QWidget *parent)
{
    // Read-only and unwrapped: the dossier and notice texts show their lines as laid out.
    auto *view = new QPlainTextEdit(parent);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    return view;
}

} // namespace

TFormDossier2026::TFormDossier2026(THomologationElement *element, QWidget *pane)
    : TFormElement(element, pane), m_dossierFont(DossierTextFont()), m_noticeFont(DossierTextFont())
{
    // Without an element, and for a kind with no form definition, the 2026 form is used with the
    // 2026 kind, so the form and its kind always match.
    const TElementType kind = element ? element->Kind() : etClassicDossier2026;
    const TDossierFormDef *def = DossierFormOf(kind);
    m_form = std::make_unique<TDossierForm>(def ? *def : DossierForm2026(),
                                            def ? kind : etClassicDossier2026);
    // One slot per field, null until the field's page is built; ShowField and ShowStatuses skip
    // null slots.
    m_controls.assign(std::size_t(m_form->FieldCount()), nullptr);
    BuildTabs();
}

TFormDossier2026::~TFormDossier2026() = default;

void TFormDossier2026::BuildTabs()
{
    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("LabelDossierName"));
    m_heading->setTextFormat(Qt::PlainText); // line 2 of a file
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);
    m_warning = new QLabel(this);
    m_warning->setTextFormat(Qt::PlainText);
    m_warning->setWordWrap(true);
    // The warning is red and shown only when the form is read-only (ShowAll).
    QPalette red = m_warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_warning->setPalette(red);
    m_warning->hide();
    layout->addWidget(m_warning);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControlDossier"));
    // Captions are never shortened: a narrow pane scrolls the tab row instead.
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    m_tabs->setUsesScrollButtons(true);
    layout->addWidget(m_tabs, 1);
    // The older form takes its own list of tabs, and keeps the ramp setting on its jump page.
    const bool older = m_form->Form().older;
    const std::span<const TTabCaption> fieldTabs =
        older ? std::span<const TTabCaption>(kOlderFieldTabs)
              : std::span<const TTabCaption>(kFieldTabs);
    for (const TTabCaption &t : fieldTabs) {
        // A year without a tab's fields has no such tab (2023: no jump set-up).
        bool any = t.tab == TDossierTab::dtCompetition;
        for (int i = 0; i < m_form->FieldCount() && !any; ++i)
            any = m_form->Field(i).tab == t.tab && m_form->Shown(i);
        if (!any)
            continue;
        // Only the first page is made now; the others when first shown (showing an element
        // stays quick).
        AddScrollTab(
            tr(t.caption),
            [this, tab = t.tab](QWidget *viewport) { return BuildFieldPage(tab, viewport); },
            t.tab != TDossierTab::dtCompetition);
    }
    // The older form shows its ramp setting on the jump page.
    if (!older)
        AddScrollTab(
            tr("&Ramp setting"), [this](QWidget *viewport) { return BuildRampSetting(viewport); },
            true);
    // The remarks and the dossier text are made when first shown too; the notice page is made
    // now (its buttons are the editor's commands) and its text filled when it is looked at.
    const std::pair<void (TFormDossier2026::*)(QWidget *), const char *> textPages[] = {
        {&TFormDossier2026::BuildRemarks, QT_TR_NOOP("&Remarks")},
        {&TFormDossier2026::BuildNotice, QT_TR_NOOP("&Notice")},
        {&TFormDossier2026::BuildDossier, QT_TR_NOOP("&Dossier")}};
    // Each text page gets its bare page widget now; the remarks and dossier builders wait in
    // m_pendingPages keyed by that page, and the notice is built at once.
    for (const auto &[build, caption] : textPages) {
        auto *page = new QWidget(m_tabs);
        m_tabs->addTab(page, tr(caption));
        if (build == &TFormDossier2026::BuildNotice)
            BuildNotice(page);
        else
            m_pendingPages.emplace(page, [this, build = build, page] { (this->*build)(page); });
    }

    auto *buttons = new QHBoxLayout;
    m_previous = new QPushButton(tr("&< Previous"), this);
    m_next = new QPushButton(tr("Next &>"), this);
    buttons->addStretch(1);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    layout->addLayout(buttons);
    // At either end the buttons are disabled by UpdateNavigation, so the index never steps out of
    // range.
    connect(m_previous, &QPushButton::clicked, this,
            [this] { m_tabs->setCurrentIndex(m_tabs->currentIndex() - 1); });
    connect(m_next, &QPushButton::clicked, this,
            [this] { m_tabs->setCurrentIndex(m_tabs->currentIndex() + 1); });
    // The pending page is built first, so the views ShowTexts fills exist; ShowTexts fills only
    // the view on the current tab.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        MakePage(m_tabs->currentWidget());
        UpdateNavigation();
        ShowTexts();
    });
    // PageUp and PageDown step through the tabs while the focus is anywhere inside the editor.
    for (const auto &[key, step] :
         {std::pair{Qt::Key_PageUp, -1}, std::pair{Qt::Key_PageDown, 1}}) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key, step] {
            // The dossier text keeps its own paging.
            if (focusWidget() == m_dossierView) {
                // Inside the dossier text the key is passed on to the view as a plain key press,
                // so it scrolls a page instead.
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QCoreApplication::sendEvent(m_dossierView, &press);
                return;
            }
            // Clamped: PageUp on the first tab and PageDown on the last stay put.
            m_tabs->setCurrentIndex(
                std::clamp(m_tabs->currentIndex() + step, 0, m_tabs->count() - 1));
        });
    }
    UpdateNavigation();
}

void TFormDossier2026::AddScrollTab(const QString &caption,
                                    std::function<QWidget *(QWidget *viewport)> build, bool later)
{
    // A page is made inside its scroll area: made apart and moved in, every control of it would
    // take the editor's font anew.
    const auto scrolled = [this](QWidget *parent, const auto &buildPage) {
        // The scroll areas are kept so that showEvent can bring each one back to its top.
        auto *scroll = new QScrollArea(parent);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        m_scrollAreas.push_back(scroll);
        // The page is built with the viewport as its parent, then set as the area's widget.
        scroll->setWidget(buildPage(scroll->viewport()));
        return scroll;
    };
    if (!later) {
        m_tabs->addTab(scrolled(m_tabs, build), caption);
        return;
    }
    // Until it is first shown the tab holds a bare widget: a scroll area costs more to make and
    // to end.
    auto *holder = new QWidget(m_tabs);
    m_tabs->addTab(holder, caption);
    // The pending builder lays the scroll area into the holder with no margins, so it fills the
    // tab as an area made at once would.
    m_pendingPages.emplace(holder, [holder, scrolled, build = std::move(build)] {
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        QScrollArea *scroll = scrolled(holder, build);
        layout->addWidget(scroll);
    });
}

QWidget *TFormDossier2026::BuildFieldPage(TDossierTab tab, QWidget *parent)
{
    auto *page = new QWidget(parent);
    // Captions go in column 0 and controls in column 1, which takes the spare width.
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    int row = 0;
    if (IsChecklistTab(tab)) {
        auto *instruction = new QLabel(
            tr("If checked and any variation to the rules put an X and explain in \"Remarks\" "
               "section.\nIf checked and all according to rules put OK. Not applicable is NA."),
            page);
        instruction->setWordWrap(true);
        // The instruction spans both columns.
        grid->addWidget(instruction, row++, 0, 1, 2);
    }
    if (m_form->Form().older && (tab == TDossierTab::dtJump || tab == TDossierTab::dtMeasurement)) {
        auto *heading = new QLabel(tab == TDossierTab::dtJump ? tr("Jump ramp measurement")
                                                              : tr("Video Jump measurement setup"),
                                   page);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, row++, 0, 1, 2);
    }
    for (int i = 0; i < m_form->FieldCount(); ++i) {
        const TDossierFieldDef &f = m_form->Field(i);
        // Fields of other tabs, fields the form does not show, and fields flagged ffHomologation
        // get no row here.
        if (f.tab != tab || !m_form->Shown(i) || (f.flags & ffHomologation))
            continue;
        // With a buddy an ampersand would be taken for a shortcut mark ("6.50m & 7.00m").
        auto *caption =
            new QLabel(FieldCaption(f.caption).replace(QLatin1Char('&'), QStringLiteral("&&")),
                       page);
        caption->setTextFormat(Qt::PlainText);
        QWidget *control = MakeControl(i, page);
        // The caption is the control's buddy; its doubled ampersands leave it no shortcut key.
        caption->setBuddy(control);
        grid->addWidget(caption, row, 0);
        // Checklists, dates, and short fields (width 10 or less, list choices excepted) keep their
        // own width at the left; the rest fill the column: a width 8 text stays narrow, a width 40
        // stretches.
        grid->addWidget(control, row, 1,
                        f.kind == TDossierFieldKind::fkChecklist
                                || f.kind == TDossierFieldKind::fkDate
                                || (f.kind != TDossierFieldKind::fkListChoice && f.width <= 10)
                            ? Qt::AlignLeft
                            : Qt::Alignment());
        ++row;
    }
    // The rounds group follows the competition fields on the row after them.
    if (tab == TDossierTab::dtCompetition)
        BuildRounds(grid, row++);
    // On the older form the ramp setting is a group at the foot of the jump page.
    if (tab == TDossierTab::dtJump && m_form->Form().older) {
        auto *group = new QGroupBox(tr("Ramp setting"), page);
        auto *inner = new QVBoxLayout(group);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->addWidget(BuildRampSetting(group));
        grid->addWidget(group, row++, 0, 1, 2);
    }
    // The stretch below the last row keeps the rows at the top of the page.
    grid->setRowStretch(row, 1);
    return page;
}

void TFormDossier2026::BuildRounds(QGridLayout *grid, int row)
{
    auto *group =
        new QGroupBox(tr("Homologator's and Chief Judge recommendation to Tournament Council"),
                      grid->parentWidget());
    // Row 0 holds the event names, rows 1 to 4 the rounds, column 0 the round captions.
    auto *rounds = new QGridLayout(group);
    // Rounds down, events across: three choices side by side fit a narrow pane.
    const char *events[] = {"Slalom", "Tricks", "Jump"};
    for (int e = 0; e < 3; ++e) {
        // The events' names as the form's fields are captioned (listed in DossierFieldCaptions.h).
        rounds->addWidget(new QLabel(FieldCaption(events[e]), group), 0, e + 1);
        rounds->setColumnStretch(e + 1, 1);
    }
    for (int r = 0; r < 4; ++r) {
        rounds->addWidget(new QLabel(tr("Round %1").arg(r + 1), group), r + 1, 0);
        for (int e = 0; e < 3; ++e) {
            // Round 1 of Slalom is the field "ComboBoxHomoSlalom1"; a form without that field
            // leaves the cell empty.
            const std::string name =
                std::string("ComboBoxHomo") + events[e] + std::to_string(r + 1);
            const int i = m_form->IndexOf(name);
            if (i >= 0)
                rounds->addWidget(MakeControl(i, group), r + 1, e + 1);
        }
    }
    // The older form's legend adds M, the limited ranking list.
    auto *legend = new QLabel(
        m_form->Form().older
            ? tr("R-Record,  L-Ranking List,  M-Limited Ranking List,  N-Normal (Not list "
                 "capable),  F-Federal,  G-Regional,  X-Not homologated")
            : tr("R-Record,  L-Ranking List,  N-Normal (Not list capable),  F-Federal,  "
                 "G-Regional,  X-Not homologated"),
        group);
    legend->setWordWrap(true);
    rounds->addWidget(legend, 5, 0, 1, 4);
    grid->addWidget(group, row, 0, 1, 2);
}

QWidget *TFormDossier2026::MakeControl(int field, QWidget *parent)
{
    const TDossierFieldDef &f = m_form->Field(field);
    // Widths are counted in digits of the editor's font.
    const QFontMetrics metrics(font());
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    QWidget *control = nullptr;
    switch (f.kind) {
    case TDossierFieldKind::fkTypedDate:
    case TDossierFieldKind::fkDate: {
        // Every date field reads what is typed by the one date rule; the older forms keep their
        // stored "dd/mm/yyyy", the 2026 form its "yyyy-mm-dd".
        const bool typed = f.kind == TDossierFieldKind::fkTypedDate;
        const QString stored = typed ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("yyyy-MM-dd");
        auto *date = new TSurveyDateTimeEdit(parent, false);
        // The date is shown in the format it is stored in; the box is at most 18 digits wide.
        date->SetDisplayFormat(stored);
        date->setMaximumWidth(digit * 18);
        // An emptied box stores an empty text; otherwise the date is stored in the field's format,
        // so 5 March 2024 is stored as "05/03/2024" or as "2024-03-05".
        connect(date, &TSurveyDateTimeEdit::dateTimeChanged, this, [this, field, date, stored] {
            UserChanged(field, date->IsEmpty() ? QString() : date->date().toString(stored));
        });
        control = date;
        break;
    }
    case TDossierFieldKind::fkText: {
        auto *edit = new QLineEdit(parent);
        // The field's width is the longest text it takes; the box is at least min(width, 30) + 3
        // digits wide, and at most width + 4 for short fields.
        edit->setMaxLength(f.width);
        edit->setMinimumWidth(digit * (std::min(f.width, 30) + 3));
        if (f.width <= 10)
            edit->setMaximumWidth(digit * (f.width + 4));
        // Computed fields cannot be typed into; ShowStatuses rewrites them.
        if (f.flags & ffComputed)
            edit->setReadOnly(true);
        // textEdited comes only from typing, so the setText of ShowField never comes back as a
        // change.
        connect(edit, &QLineEdit::textEdited, this,
                [this, field](const QString &text) { UserChanged(field, text); });
        GuardText(edit);
        control = edit;
        break;
    }
    case TDossierFieldKind::fkChoice:
    case TDossierFieldKind::fkChecklist:
    case TDossierFieldKind::fkListChoice: {
        auto *combo = new TDossierChoiceBox(parent);
        // All at once: one insertion into the list's model, not one per choice.
        QStringList choices;
        for (const std::string_view choice : m_form->Choices(field))
            choices << TFileText::ToDisplay(choice);
        combo->addItems(choices);
        // Sized from the span, growing with the page; the list shows the choices in full.
        combo->setMinimumContentsLength(f.kind == TDossierFieldKind::fkChecklist ? 4
                                        : (f.flags & ffHomologation)             ? 12
                                        : f.kind == TDossierFieldKind::fkListChoice
                                            ? 26
                                            : std::min(f.width, 26));
        // A checklist box never grows past its hinted width.
        if (f.kind == TDossierFieldKind::fkChecklist)
            combo->setMaximumWidth(combo->minimumSizeHint().width());
        if (f.kind == TDossierFieldKind::fkChoice) {
            // A value that is none of the choices is shown as typed.
            combo->SetTypable();
            // A typed text is kept as the value but never added to the choices.
            combo->setInsertPolicy(QComboBox::NoInsert);
            GuardText(combo);
            // currentTextChanged comes for both a typed text and a picked choice.
            connect(combo, &QComboBox::currentTextChanged, this,
                    [this, field](const QString &text) { UserChanged(field, text); });
        } else {
            connect(combo, &QComboBox::currentIndexChanged, this, [this, field, combo](int index) {
                // No selection (index -1) stores an empty text.
                UserChanged(field, index >= 0 ? combo->itemText(index) : QString());
            });
        }
        control = combo;
        break;
    }
    case TDossierFieldKind::fkSiteCode: {
        // The box is kept in m_siteCodes so that LoadSiteCodes can fill its list.
        m_siteCodes = new TSiteCodeBox(parent);
        m_siteCodes->setMinimumWidth(digit * 16);
        GuardText(m_siteCodes);
        connect(m_siteCodes, &QComboBox::currentTextChanged, this,
                [this, field](const QString &text) { UserChanged(field, text); });
        control = m_siteCodes;
        break;
    }
    }
    // The control is named after its field.
    control->setObjectName(FromUtf8(f.name));
    // Registered so that ShowField, ShowStatuses and Control find it by field index.
    m_controls[std::size_t(field)] = control;
    return control;
}

QWidget *TFormDossier2026::BuildRampSetting(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *grid = new QGridLayout(page);
    const QFontMetrics metrics(font());
    // Every value box is wide enough for "00.00000" plus a margin.
    const int valueWidth = metrics.horizontalAdvance(QStringLiteral("00.00000")) + 12;
    // The right side spans columns 1 to 3 and the left side columns 4 to 6; row 1 names their
    // columns.
    grid->addWidget(new QLabel(tr("Ramp Setting Right side"), page), 0, 1, 1, 3, Qt::AlignHCenter);
    grid->addWidget(new QLabel(tr("Ramp Setting Left side"), page), 0, 4, 1, 3, Qt::AlignHCenter);
    const char *columns[] = {"Height", "Length", "Ratio", "Height", "Length", "Ratio"};
    for (int c = 0; c < kRampValueCount; ++c)
        grid->addWidget(new QLabel(tr(columns[c]), page), 1, c + 1, Qt::AlignHCenter);
    int row = 2;
    // A ramp row with no shown field gets no grid row and no caption, and the row counter does not
    // move.
    for (const TRampRow r : {rr180, rr165, rr150, rr135, rr125, rr100}) {
        bool shown = false;
        for (int i = 0; i < m_form->FieldCount(); ++i) {
            const TDossierFieldDef &f = m_form->Field(i);
            if (f.rampRow != r || !m_form->Shown(i))
                continue;
            shown = true;
            QWidget *control = MakeControl(i, page);
            control->setMinimumWidth(valueWidth);
            control->setMaximumWidth(valueWidth);
            // rampValue 0 to 2 falls under the right side, 3 to 5 under the left.
            grid->addWidget(control, row, f.rampValue + 1);
        }
        if (!shown)
            continue;
        grid->addWidget(new QLabel(FromUtf8(RampRowCaption(r)), page), row, 0);
        auto *tolerance = new QLabel(page);
        // The label's name takes the row caption's first character and everything from its third
        // on, dropping the second.
        tolerance->setObjectName(QStringLiteral("LabelRatioTolerances")
                                 + FromUtf8(RampRowCaption(r)).mid(0, 1)
                                 + FromUtf8(RampRowCaption(r)).mid(2));
        tolerance->setText(QString::fromStdString(m_form->RatioCaption(r)));
        // Kept so that RatioCaption can return the label.
        m_ratioCaptions[r] = tolerance;
        grid->addWidget(tolerance, row, kRampValueCount + 1);
        ++row;
    }
    // The stretch after the tolerance column keeps the values packed at the left.
    grid->setColumnStretch(kRampValueCount + 2, 1);
    grid->setRowStretch(row, 1);
    return page;
}

void TFormDossier2026::BuildRemarks(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("HOMOLOGATOR'S REMARKS"), page));
    const auto memo = [&](TDossierMemo m, QWidget *parent) {
        auto *edit = new QPlainTextEdit(parent);
        edit->setObjectName(QLatin1String(kMemoNames[m]));
        // The editor filters the memo's events so that losing the focus stores it (eventFilter).
        edit->installEventFilter(this);
        GuardText(edit);
        // Any text change marks the element modified; ShowMemo blocks this signal while loading.
        connect(edit, &QPlainTextEdit::textChanged, this, [this] { SetModified(true); });
        m_memos[m] = edit;
        return edit;
    };
    // The remarks take twice the height of the officials' row below.
    layout->addWidget(memo(dmRemarks, page), 2);
    auto *officials = new QHBoxLayout;
    officials->setSpacing(4);
    const std::pair<TDossierMemo, const char *> columns[] = {
        {dmHomologator, QT_TR_NOOP("Homologator's name and E-mail")},
        {dmChiefJudge, QT_TR_NOOP("Chief Judge's name and E-mail")},
        {dmScorer, QT_TR_NOOP("Scorer's name and E-mail")}};
    for (const auto &[m, caption] : columns) {
        auto *column = new QVBoxLayout;
        column->addWidget(new QLabel(tr(caption), page));
        column->addWidget(memo(m, page));
        officials->addLayout(column, 1);
    }
    layout->addLayout(officials, 1);
}

void TFormDossier2026::BuildNotice(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    for (int i = 0; i < m_form->FieldCount(); ++i) {
        if (m_form->Field(i).tab != TDossierTab::dtNotice || !m_form->Shown(i))
            continue;
        auto *row = new QHBoxLayout;
        auto *caption = new QLabel(FieldCaption(m_form->Field(i).caption), page);
        QWidget *control = MakeControl(i, page);
        caption->setBuddy(control);
        row->addWidget(caption);
        row->addWidget(control);
        row->addStretch(1);
        layout->addLayout(row);
    }
    layout->addWidget(new QLabel(tr("Remarks :"), page));
    auto *memo = new QPlainTextEdit(page);
    memo->setObjectName(QLatin1String(kMemoNames[dmNoticeRemarks]));
    // The notice remarks are at most six lines high.
    memo->setMaximumHeight(QFontMetrics(font()).lineSpacing() * 6);
    memo->installEventFilter(this);
    GuardText(memo);
    connect(memo, &QPlainTextEdit::textChanged, this, [this] { SetModified(true); });
    m_memos[dmNoticeRemarks] = memo;
    layout->addWidget(memo);
    auto *buttons = new QHBoxLayout;
    auto *print = new QPushButton(tr("Print notice"), page);
    print->setObjectName(QStringLiteral("ButtomImprimerNotice"));
    auto *pdf = new QPushButton(tr("Export notice to PDF..."), page);
    pdf->setObjectName(QStringLiteral("ButtonExportToPDF"));
    auto *fontButton = new QPushButton(tr("Font..."), page);
    fontButton->setObjectName(QStringLiteral("ButtonPoliceNotice"));
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(fontButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    m_noticeView = TextView(page); // its font with its text
    m_noticeView->setObjectName(QStringLiteral("MemoNotice"));
    // The focus leaving the notice view also stores the notice remarks (eventFilter).
    m_noticeView->installEventFilter(this);
    layout->addWidget(m_noticeView, 1);
    connect(print, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { PrintNotice(TPrintTarget::Printer, {}); }); });
    connect(pdf, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            const QString file = Dialogs().AskSaveFileName(
                {tr("Export notice to PDF"), tr("PDF files (*.pdf)"), QStringLiteral("pdf"), {}});
            // A cancelled save dialog prints nothing.
            if (!file.isEmpty())
                PrintNotice(TPrintTarget::Pdf, file);
        });
    });
    connect(fontButton, &QPushButton::clicked, this,
            [this] { ChooseFont(m_noticeFont, m_noticeView); });
}

void TFormDossier2026::BuildDossier(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *fontButton = new QPushButton(tr("Font..."), page);
    fontButton->setObjectName(QStringLiteral("ButtonPoliceDossier"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(fontButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    m_dossierView = TextView(page);
    // The dossier view shows its font scaled to the editor's size.
    m_dossierView->setFont(ZoomedFont(m_dossierFont));
    m_dossierView->setObjectName(QStringLiteral("MemoDossier"));
    layout->addWidget(m_dossierView, 1);
    connect(fontButton, &QPushButton::clicked, this,
            [this] { ChooseFont(m_dossierFont, m_dossierView); });
}

void TFormDossier2026::ChooseFont(QFont &font, QPlainTextEdit *view)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    // A cancelled font dialog changes nothing.
    if (!ok)
        return;
    // The stored font is the one later zooming and printing use.
    font = chosen;
    view->setFont(chosen);
}

TDataFolders TFormDossier2026::DataFolders() const
{
    // The configured settings give their data folders; without them, settings held only in memory
    // give the folders found among the platform's candidates.
    if (const TIniHomologation *ini = Services().ini)
        return ini->DataFolders();
    TMemorySettingsStore store;
    return TIniHomologation(store, PlatformDataFolderCandidates()).DataFolders();
}

TDossierTemplateSource TFormDossier2026::Templates() const
{
    const TElementType kind = m_form->Kind();
    const TDossierFormDef &def = m_form->Form();
    // The templates are read only when the form calls the function; def is taken by reference and
    // is valid while m_form lives, and the folders are taken by value now.
    return
        [&def, kind, folders = DataFolders()] { return ReadDossierTemplates(def, kind, folders); };
}

void TFormDossier2026::LoadSiteCodes()
{
    // The list is read once, and only after the site code page exists; before that, a load leaves
    // it unread for a later load.
    if (m_siteCodesLoaded || !m_siteCodes)
        return;
    m_siteCodesLoaded = true;
    // The list keeps the typed code; reading it is no user change.
    const QSignalBlocker blocker(m_siteCodes);
    try {
        // Both water-ski kinds read the classic folder's list; the cableski kind its own.
        const TDossierFormDef &def = m_form->Form();
        // The cableski kind reads from "Cableski/", the water-ski kinds from "Classic/", followed
        // by the form's site code file name.
        m_siteCodes->SetSites(
            ReadMergedSiteCodes(DataFolders(), (def.cableskiFolder ? "Cableski/" : "Classic/")
                                                   + std::string(def.siteCodeFile)));
    } catch (const TFileError &error) {
        // Without the list a code can still be typed; the reason shows over the field.
        m_siteCodes->setToolTip(TUserTexts::ErrorText(error));
    }
}

void TFormDossier2026::LoadFromLines(const std::vector<std::string> &lines)
{
    // The base class handles the lines first; then the site codes are read before the form takes
    // the lines.
    TFormElement::LoadFromLines(lines);
    TBusyCursor busy;
    LoadSiteCodes();
    // The controls are filled only after the form holds the loaded values.
    m_form->Load(lines, Templates());
    ShowAll();
}

void TFormDossier2026::ImportFile(const QString &fileName)
{
    TBusyCursor busy;
    TTextLines lines;
    bool readable = true;
    try {
        // A file that cannot be read is not an exception here: it ends in the same error message
        // as a bad format.
        lines = ReadTextFileLines(QFile::encodeName(fileName).toStdString());
    } catch (const TFileError &) {
        readable = false;
    }
    // An unreadable file still passes an empty list to Import and the controls are refreshed, but
    // it is never accepted, even if Import takes the empty list.
    const bool accepted = m_form->Import(readable ? lines : TTextLines(), Templates()) && readable;
    ShowAll();
    if (!accepted) {
        // A failed import leaves the element unmodified.
        Dialogs().ShowError(tr("File Reading error: Invalid format\n%1").arg(fileName));
        return;
    }
    // The imported text replaces the element's: it must be saved like any change.
    SetModified(true);
}

void TFormDossier2026::StoreMemos()
{
    // Every memo typed into is stored before the form is saved.
    for (int m = 0; m < kDossierMemoCount; ++m)
        MemoLeft(TDossierMemo(m));
}

void TFormDossier2026::SaveToLines(std::vector<std::string> &lines)
{
    StoreMemos();
    const bool saved = m_form->Save(lines);
    // Saving normalised the typed dates.
    for (int i = 0; i < m_form->FieldCount(); ++i)
        if (m_form->Field(i).kind == TDossierFieldKind::fkTypedDate)
            ShowField(i);
    if (!saved) {
        // The element keeps its lines; the command that saved ends with the message.
        throw std::runtime_error(TUserTexts::Text(TDossierForm::kDateError).toStdString());
    }
    // The base class goes last, only after the form has saved.
    TFormElement::SaveToLines(lines);
}

void TFormDossier2026::PrintTo(THomologationPrint &page)
{
    const QString caption =
        Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : QString();
    PrintDossierForm(page, caption, *m_form, m_dossierFont);
}

void TFormDossier2026::PrintNotice(TPrintTarget target, const QString &pdfFileName)
{
    // The notice remarks typed so far go into the notice before it is printed.
    MemoLeft(dmNoticeRemarks);
    TBusyCursor busy;
    THomologationPrint page(target, pdfFileName, &PrintSettings().Printer());
    const THomologationDossier *file = Element() ? Element()->Owner() : nullptr;
    const QString title = file ? TFileText::ToDisplay(file->FileTitleName()) : QString();
    page.SetTitle(tr("%1 - Homologation notice").arg(title));
    const QString caption =
        Element() ? TFileText::ToDisplay(Element()->ElementCaption()) : QString();
    PrintDocument(page, [&](THomologationPrint &p) {
        PrintDossierText(p, caption, m_form->NoticeText(), m_noticeFont);
    });
}

void TFormDossier2026::UserChanged(int field, const QString &text)
{
    // The box refuses what the file cannot hold; a text that still holds it changes nothing.
    const std::optional<std::string> bytes = TFileText::TryToFile(text);
    // Text the file cannot hold, or a value the form refuses, puts the form's own value back into
    // the box.
    if (!bytes || !m_form->SetValue(field, *bytes)) {
        ShowField(field);
        return;
    }
    SetModified(true);
    // One change can turn other fields red or change computed ones, and it changes the texts.
    ShowStatuses();
    ShowTexts();
}

void TFormDossier2026::ShowField(int field)
{
    QWidget *control = m_controls[std::size_t(field)];
    if (!control)
        return;
    // Signals are blocked so that showing a value is never taken for a user change.
    const QSignalBlocker blocker(control);
    const TDossierFieldDef &f = m_form->Field(field);
    const QString value = TFileText::ToDisplay(m_form->Value(field));
    switch (f.kind) {
    case TDossierFieldKind::fkText:
        static_cast<QLineEdit *>(control)->setText(value);
        break;
    case TDossierFieldKind::fkChoice:
    case TDossierFieldKind::fkChecklist:
    case TDossierFieldKind::fkListChoice: {
        auto *combo = static_cast<QComboBox *>(control);
        // -1 when the value is none of the choices.
        const int index = m_form->ChoiceIndex(field);
        combo->setCurrentIndex(index);
        if (combo->isEditable()) {
            // An editable box shows the matching choice, or else the value as typed.
            combo->setEditText(index >= 0 ? combo->itemText(index) : value);
        } else {
            // A value that is none of the choices shows as typed, greyed.
            combo->setPlaceholderText(index >= 0 ? QString() : value);
        }
        break;
    }
    case TDossierFieldKind::fkTypedDate:
    case TDossierFieldKind::fkDate: {
        auto *date = static_cast<TSurveyDateTimeEdit *>(control);
        // The stored text is read as a date by TDateText in the C locale.
        const auto read = TDateText::Read(value, QLocale::c(), false, QDate::currentDate().year());
        if (read)
            date->setDateTime(*read);
        else
            date->setText(value); // kept as stored, framed once the user leaves it
        break;
    }
    case TDossierFieldKind::fkSiteCode:
        static_cast<TSiteCodeBox *>(control)->SetCode(value);
        break;
    }
    // The form decides which fields can be edited.
    control->setEnabled(m_form->Enabled(field));
}

void TFormDossier2026::ShowStatuses()
{
    for (int i = 0; i < m_form->FieldCount(); ++i) {
        QWidget *control = m_controls[std::size_t(i)];
        if (!control)
            continue;
        const TDossierFieldDef &f = m_form->Field(i);
        // Computed fields are rewritten on every pass, since any change to another field may
        // change them.
        if (f.flags & ffComputed) {
            const QSignalBlocker blocker(control);
            static_cast<QLineEdit *>(control)->setText(TFileText::ToDisplay(m_form->Value(i)));
        }
        const bool red = m_form->Status(i) == TFieldStatus::fsRed;
        QPalette p = control->palette();
        const QColor wanted = red ? QColor(Qt::red) : palette().color(QPalette::Text);
        // The palette is set only when the colour differs, so an unchanged control is left alone.
        if (p.color(QPalette::Text) != wanted) {
            p.setColor(QPalette::Text, wanted);
            control->setPalette(p);
        }
    }
}

void TFormDossier2026::ShowTexts()
{
    // The read-only views follow the texts when they are looked at.
    QWidget *current = m_tabs->currentWidget();
    // The dossier text is refreshed only while its page is the current tab.
    if (m_dossierView && current == m_dossierView->parentWidget())
        m_dossierView->setPlainText(Joined(m_form->DossierText()));
    if (m_noticeView && current == m_noticeView->parentWidget()) {
        // The notice's font is set when it is first looked at (loading it delayed the first
        // element's showing); from then on the zoom scales it.
        if (!m_noticeView->testAttribute(Qt::WA_SetFont))
            m_noticeView->setFont(ZoomedFont(m_noticeFont));
        m_noticeView->setPlainText(Joined(m_form->NoticeText()));
    }
}

void TFormDossier2026::ShowMemo(TDossierMemo memo)
{
    QPlainTextEdit *edit = m_memos[memo];
    if (!edit)
        return;
    const QSignalBlocker blocker(edit);
    edit->setPlainText(Joined(m_form->Memo(memo)));
    edit->document()->setModified(false); // stored back only once typed in
    // A memo is read-only when the form is, or when the form has no section for it.
    edit->setReadOnly(m_form->ReadOnly() || !m_form->HasMemoSection(memo));
}

// Every control is filled with its signals blocked (ShowField, ShowStatuses, the memos).
void TFormDossier2026::ShowAll()
{
    for (int i = 0; i < m_form->FieldCount(); ++i)
        ShowField(i);
    ShowStatuses();
    for (int m = 0; m < kDossierMemoCount; ++m)
        ShowMemo(TDossierMemo(m));
    m_heading->setText(TFileText::ToDisplay(m_form->Heading()));
    m_warning->setText(TUserTexts::Text(m_form->WarningText()));
    // The warning shows only while the form is read-only.
    m_warning->setVisible(m_form->ReadOnly());
    // The dossier text is filled whether or not its page is current.
    if (m_dossierView)
        m_dossierView->setPlainText(Joined(m_form->DossierText()));
    // The notice is laid out when it is looked at.
    ShowTexts();
}

// Reads the memo into the texts; the box keeps what was typed (a line that reads like one of the
// dossier's marks is protected in the stored copy only).
void TFormDossier2026::MemoLeft(TDossierMemo memo)
{
    QPlainTextEdit *edit = m_memos[memo];
    // Nothing is stored for a memo not built yet, for a read-only form or memo, or for one not
    // typed into since ShowMemo, so a memo only shown never overwrites the form.
    if (!edit || m_form->ReadOnly() || edit->isReadOnly() || !edit->document()->isModified())
        return;
    m_form->SetMemo(memo, Split(edit->toPlainText(), tr("The remarks")));
    ShowTexts();
}

void TFormDossier2026::GuardText(QWidget *box)
{
    // Guard watches the box; each character it refuses brings an error naming the dossier.
    connect(TStorableTextGuard::Guard(box), &TStorableTextGuard::Refused, this,
            [this](const QString &character) {
                Dialogs().ShowError(TFileText::RefusalMessage(tr("The dossier"), character));
            });
}

void TFormDossier2026::UpdateNavigation()
{
    // Previous is enabled except on the first tab, Next except on the last.
    m_previous->setEnabled(m_tabs->currentIndex() > 0);
    m_next->setEnabled(m_tabs->currentIndex() < m_tabs->count() - 1);
}

bool TFormDossier2026::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // A memo losing the focus is stored into the form.
        for (int m = 0; m < kDossierMemoCount; ++m)
            if (watched == m_memos[m])
                MemoLeft(TDossierMemo(m));
        if (watched == m_noticeView)
            MemoLeft(dmNoticeRemarks);
    }
    return TFormElement::eventFilter(watched, event);
}

void TFormDossier2026::showEvent(QShowEvent *event)
{
    TFormElement::showEvent(event);
    // Each time the editor is shown, every page starts at its top.
    for (QScrollArea *scroll : m_scrollAreas)
        scroll->verticalScrollBar()->setValue(0);
}

void TFormDossier2026::MakePage(QWidget *tab)
{
    // A tab not pending, whether already built or never deferred, needs nothing.
    const auto pending = m_pendingPages.find(tab);
    if (pending == m_pendingPages.end())
        return;
    // The builder is moved out and removed before it runs, so it runs only once.
    const auto build = std::move(pending->second);
    m_pendingPages.erase(pending);
    build();
    // What is put into a page already shown would show only after the next events (its layout
    // shows it then): shown at once, as a page made with the editor.
    for (QWidget *child : tab->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    // The new page is filled from the form: its controls, all statuses, its memos, and the dossier
    // text if it is there.
    for (int i = 0; i < m_form->FieldCount(); ++i)
        if (m_controls[std::size_t(i)] && tab->isAncestorOf(m_controls[std::size_t(i)]))
            ShowField(i);
    ShowStatuses();
    for (int m = 0; m < kDossierMemoCount; ++m)
        if (m_memos[m] && tab->isAncestorOf(m_memos[m]))
            ShowMemo(TDossierMemo(m));
    if (m_dossierView && tab->isAncestorOf(m_dossierView))
        m_dossierView->setPlainText(Joined(m_form->DossierText()));
}

void TFormDossier2026::MakeAllPages()
{
    // MakePage removes each page it builds, so the loop ends once every page is built.
    while (!m_pendingPages.empty())
        MakePage(m_pendingPages.begin()->first);
}

QLabel *TFormDossier2026::RatioCaption(TRampRow row)
{
    // Every page is built first, so the label exists if its ramp row is shown.
    MakeAllPages();
    return m_ratioCaptions[row];
}

QFont TFormDossier2026::ZoomedFont(QFont font) const
{
    // Each step scales by 1.25 and rounds to whole points, from the designed size up to the
    // editor's (a step out and back in returns to the same sizes).
    const auto step = [](int points) { return int(std::lround(points * 1.25)); };
    // Example: from a designed size of 8 to an editor size of 12, the steps are 8, 10, 13, so a
    // 9-point font grows twice: to 11, then 14. A font sized in pixels (pointSize not above 0) is
    // left as it is.
    for (int size = kDesignedPointSize; size < FontSize() && font.pointSize() > 0;
         size = step(size))
        font.setPointSize(step(font.pointSize()));
    return font;
}

QPlainTextEdit *TFormDossier2026::MemoEdit(TDossierMemo memo)
{
    MakeAllPages();
    return m_memos[memo];
}

QPlainTextEdit *TFormDossier2026::DossierView()
{
    MakeAllPages();
    return m_dossierView;
}

QWidget *TFormDossier2026::Control(std::string_view fieldName)
{
    MakeAllPages();
    const int i = m_form->IndexOf(fieldName);
    // An unknown name, or a field with no control (one not shown), gives null.
    return i >= 0 ? m_controls[std::size_t(i)] : nullptr;
}

} // namespace zandavo
