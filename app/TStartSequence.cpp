#include "TStartSequence.h"

#include "FileBytes.h"
#include "HomoDossier.h"
#include "TCommandTable.h"
#include "TDocumentController.h"
#include "TFileName.h"
#include "TMainForm.h"
#include "assistants/TAssistantCommands.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <filesystem>
#include <system_error>
#include <utility>

namespace zandavo {

namespace {

bool IsSwitch(const QString &arg)
{
#ifdef Q_OS_WIN
    return arg.startsWith(QLatin1Char('-')) || arg.startsWith(QLatin1Char('/'));
#else
    // Elsewhere an argument beginning with "/" is a path.
    return arg.startsWith(QLatin1Char('-'));
#endif
}

} // namespace

TStartSequence::TStartSequence(TMainForm &window) : m_window(window)
{
    m_openElsewhere = [](const QString &fileName) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {fileName});
    };
}

void TStartSequence::SetCommandLine(const QStringList &arguments)
{
    m_commandLine = arguments;
    m_pending = true;
}

void TStartSequence::WindowShown()
{
    // Shown for work at once, the window has its menus' entries now; at a start-up they are made
    // when a menu is first opened (the first element does not wait for them).
    if (!m_pending) {
        m_window.Commands().FillMenus();
        return;
    }
    m_pending = false;
    // The rest of the start-up runs once the window is on screen.
    QTimer::singleShot(0, &m_window, [this] {
        m_startingUp = true;
        Run();
        m_startingUp = false;
    });
}

void TStartSequence::WindowPainted()
{
    if (m_afterFirstPaint)
        QTimer::singleShot(0, &m_window, std::exchange(m_afterFirstPaint, nullptr));
}

QString TStartSequence::FileToOpen(const QStringList &arguments, const QStringList &recentFiles)
{
    QString candidate;
    for (const QString &arg : arguments) {
        const QString trimmed = arg.trimmed();
        if (IsSwitch(trimmed) && trimmed.mid(1) == QLatin1String("1") && !recentFiles.isEmpty())
            candidate = recentFiles.front();
    }
    for (const QString &arg : arguments) {
        const QString trimmed = arg.trimmed();
        if (!trimmed.isEmpty() && !IsSwitch(trimmed))
            candidate = trimmed;
    }
    std::error_code ec;
    if (!candidate.isEmpty()
        && !std::filesystem::is_regular_file(PathFromUtf8(TFileName::ToBytes(candidate)), ec))
        candidate.clear();
    return candidate;
}

void TStartSequence::Run()
{
    m_pending = false;
    const bool recovered = m_window.OfferRecovery();
    const QString candidate = FileToOpen(m_commandLine, m_window.RecentFiles());
    if (recovered) {
        // The recovered document holds this window: a file named on the command line opens in a
        // window of its own rather than being passed over.
        const THomologationDossier *dossier = m_window.Dossier();
        std::error_code ec;
        if (!candidate.isEmpty()
            && !(dossier
                 && std::filesystem::equivalent(PathFromUtf8(dossier->FileName()),
                                                PathFromUtf8(TFileName::ToBytes(candidate)), ec)))
            m_openElsewhere(candidate);
        return;
    }
    // A file that fails to open leaves the start assistant, as no file does.
    if (!candidate.isEmpty()
        && m_window.RunCommand([&] { m_window.Documents().OpenFlow(candidate); }))
        return;
    if (m_startingUp)
        m_afterFirstPaint = [this] {
            if (!m_window.Dossier())
                m_window.Assistants().ShowStartAssistant();
        };
    else
        m_window.Assistants().ShowStartAssistant();
}

} // namespace zandavo
