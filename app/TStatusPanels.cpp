/*
 * Builds the permanent panels at the right of the status bar and sets their texts. The labels are
 * children of the bar, added in order so the recovery warning sits leftmost and an empty spacer
 * rightmost.
 */
#include "TStatusPanels.h"

#include "TKeyLockState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

namespace zandavo {

TStatusPanels::TStatusPanels(QStatusBar *bar)
{
    // Each panel has a fixed width, centred text and a sunken frame.
    auto panel = [bar](const char *name, int width) {
        auto *label = new QLabel(bar);
        label->setObjectName(QLatin1String(name));
        label->setFixedWidth(width);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        bar->addPermanentWidget(label);
        return label;
    };
    // The recovery label has no fixed width; it stays hidden until SetRecoveryProblem receives a
    // non-empty problem.
    m_recovery = new QLabel(bar);
    m_recovery->setObjectName(QStringLiteral("PanelRecovery"));
    m_recovery->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    m_recovery->hide();
    bar->addPermanentWidget(m_recovery);
    m_modified = panel("PanelModified", 100);
    m_caps = panel("PanelCapsLock", 36);
    m_num = panel("PanelNumLock", 36);
    panel("PanelEmpty", 50);
}

void TStatusPanels::SetModified(bool modified)
{
    // The texts keep the translation context of the window they were first written in.
    m_modified->setText(modified ? QCoreApplication::translate("zandavo::TMainForm", "Modified")
                                 : QString());
}

QString TStatusPanels::ModifiedText() const { return m_modified->text(); }

void TStatusPanels::RefreshKeyLocks()
{
    const auto caps = TKeyLockState::CapsLock();
    const auto num = TKeyLockState::NumLock();
    // An unknown lock state shows an empty panel, the same as a lock that is off.
    m_caps->setText(caps && *caps ? QStringLiteral("CAP") : QString());
    m_num->setText(num && *num ? QStringLiteral("NUM") : QString());
}

void TStatusPanels::SetRecoveryProblem(const QString &problem)
{
    // The label shows only a short fixed text; the full problem goes into its tooltip.
    m_recovery->setText(problem.isEmpty()
                            ? QString()
                            : QCoreApplication::translate("zandavo::TMainForm", "Recovery is off"));
    m_recovery->setToolTip(problem);
    m_recovery->setVisible(!problem.isEmpty());
}

} // namespace zandavo
