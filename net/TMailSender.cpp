/*
 * Chooses the platform's mail sender and runs the helper-program one. TProgramMailSender looks its
 * program up on each Send, starts it with the argument list its function builds and reports
 * through done once. The process is a child of the sender and deletes itself after reporting.
 */
#include "TMailSender.h"

#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include "TMapiMailSender.h"
#endif

namespace zandavo {

TProgramMailSender::TProgramMailSender(QString program, TArguments arguments, QObject *parent)
    : TMailSender(parent), m_program(std::move(program)), m_arguments(std::move(arguments))
{}

void TProgramMailSender::Send(const TMailRequest &request, quintptr, TDone done)
{
    // Not found: done runs before Send returns.
    const QString program = QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        done(-1);
        return;
    }
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(m_arguments(request));
    // The helper's output goes to the program's own channels, and its input is empty so it never
    // waits for typing.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [process, done](int exitCode, QProcess::ExitStatus status) {
                process->deleteLater();
                // A crash reports -1 rather than its exit code.
                done(status == QProcess::NormalExit ? exitCode : -1);
            });
    connect(process, &QProcess::errorOccurred, this, [process, done](QProcess::ProcessError error) {
        // Other errors are followed by finished, which reports them; a failed start is not, so
        // only it calls done here.
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        done(-1);
    });
    process->start();
}

TMailSender *TMailSender::CreateForPlatform(QObject *parent)
{
#if defined(Q_OS_WIN)
    return new TMapiMailSender(parent);
#elif defined(Q_OS_MACOS)
    // Mail opens a new message with the file attached; the recipients are typed there.
    return new TProgramMailSender(
        QStringLiteral("open"),
        [](const TMailRequest &request) {
            return QStringList{QStringLiteral("-a"), QStringLiteral("Mail")} + request.attachments;
        },
        parent);
#else
    return new TProgramMailSender(QStringLiteral("xdg-email"), XdgEmailArguments, parent);
#endif
}

} // namespace zandavo
