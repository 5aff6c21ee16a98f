/*
 * Imports the readings of an instrument's recorded job into a survey editor. Run checks in order
 * whether the element accepts angles, whether the file opens and is small enough, and whether the
 * job parses. Each failure shows an error box and returns false. The preview dialog then asks for
 * confirmation, through m_confirm so tests can answer it. On confirmation the plan is applied to a
 * copy of the survey, and the editor reloads from that copy's lines as one modified edit.
 */
#include "TReadingsImportCommand.h"

#include "ReadingsImport.h"
#include "RecordedJob.h"
#include "TFileText.h"
#include "TFormH.h"
#include "dialogs/TImportReadingsDialog.h"
#include "grid/TzqStringGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace zandavo {

namespace {

// The most of a file read to tell a job by its content; jobs are far smaller than this.
constexpr qint64 kLongestJob = 64 * 1024 * 1024;

// Translates in the "TReadingsImportCommand" context, the same context the QT_TRANSLATE_NOOP marks
// use, so extracted and looked-up texts match.
QString Tr(const char *text) { return QCoreApplication::translate("TReadingsImportCommand", text); }

} // namespace

TReadingsImportCommand::TReadingsImportCommand(TFormH &editor, TConfirm confirm)
    : m_editor(editor), m_confirm(std::move(confirm))
{
    // With no confirm function given, the dialog runs modally and only Accepted confirms.
    if (!m_confirm)
        m_confirm = [](TImportReadingsDialog &dialog) {
            return dialog.exec() == QDialog::Accepted;
        };
}

TFileDialogOptions TReadingsImportCommand::FileDialogOptions()
{
    // The filter's second entry takes any file, since a job is told by its content and not by its
    // extension.
    return {Tr(QT_TRANSLATE_NOOP("TReadingsImportCommand", "Import readings")),
            Tr(QT_TRANSLATE_NOOP(
                "TReadingsImportCommand",
                "Recorded jobs (*.gsi *.gsi8 *.gsi16 *.sdr *.raw *.csv *.txt);;All files (*)")),
            {},
            {}};
}

bool TReadingsImportCommand::IsRecordedJob(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened is simply not a job; no error is shown.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 4096 bytes are examined; a shorter file gives all it has.
    const QByteArray head = file.read(4096);
    return DetectJobFormat(std::string_view(head.constData(), std::size_t(head.size())))
           != TJobFormat::Unknown;
}

bool TReadingsImportCommand::Run(const QString &fileName)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    // This copy serves the refusal check, the unit and the preview; the survey is read again after
    // the confirmation.
    const TSurveyElement survey = m_editor.Survey(); // what the preview works on
    // An empty refusal means the element accepts readings.
    const std::string refusal = ImportRefusal(survey.mode, survey.courseType);
    if (!refusal.empty()) {
        m_editor.Dialogs().ShowError(
            Tr(QT_TRANSLATE_NOOP("TReadingsImportCommand",
                                 "%1\n\nThe readings cannot be imported: %2."))
                .arg(shown, TFileText::ToDisplay(refusal)));
        return false;
    }
    QFile file(fileName);
    // The size is checked before reading. isOpen() tells which check failed: an open file was too
    // large, otherwise the open error is shown.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLongestJob) {
        m_editor.Dialogs().ShowError(
            Tr(QT_TRANSLATE_NOOP("TReadingsImportCommand", "%1\n\nThe file cannot be read: %2"))
                .arg(shown, file.isOpen()
                                ? Tr(QT_TRANSLATE_NOOP("TReadingsImportCommand", "it is too large"))
                                : file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    TRecordedJob job =
        ReadRecordedJob(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                        survey.unit);
    if (!job.Ok()) {
        m_editor.Dialogs().ShowError(
            Tr(QT_TRANSLATE_NOOP("TReadingsImportCommand",
                                 "%1\n\nThe readings cannot be imported: %2."))
                .arg(shown, TFileText::ToDisplay(job.error)));
        return false;
    }
    TImportReadingsDialog dialog(std::move(job), survey, fileName, &m_editor);
    // A declined preview ends the import quietly, leaving the editor unchanged.
    if (!m_confirm(dialog))
        return false;
    // What is being typed is committed first; the import then takes its cells.
    if (m_editor.PointsGrid()->IsEditing())
        m_editor.PointsGrid()->CommitEdit();
    // Read again after the commit, so the typed cell is part of the survey the plan is applied to.
    TSurveyElement changed = m_editor.Survey();
    ApplyImport(changed, dialog.Plan());
    // One edit of the element: its lines as the import leaves them, shown and recalculated.
    m_editor.LoadFromLines(changed.SaveToLines());
    m_editor.SetModified(true);
    return true;
}

} // namespace zandavo
