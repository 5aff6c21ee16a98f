#pragma once

#include "dialogs/TDialogs.h"

#include <QString>

#include <functional>

namespace zandavo {

class TFormH;
class TImportReadingsDialog;

// Element > Import readings, and a recorded job dropped on a survey editor: reads the job, shows
// its preview over the editor and, when the user confirms, writes the readings into the editor
// as one edit (the element's lines before and after), which recalculates.
class TReadingsImportCommand
{
public:
    // Shows the dialog and says whether it was confirmed; tests answer it themselves.
    using TConfirm = std::function<bool(TImportReadingsDialog &dialog)>;

    explicit TReadingsImportCommand(TFormH &editor, TConfirm confirm = {});

    // The question for the job's file name.
    static TFileDialogOptions FileDialogOptions();
    // Whether the file's content is a recorded job (GSI, SDR33 or a CSV with an "hz" column).
    static bool IsRecordedJob(const QString &fileName);

    // Reads the job and imports it after the preview; a file that cannot be read, or an element
    // that takes no angles, is an error box. Whether readings were written.
    bool Run(const QString &fileName);

private:
    TFormH &m_editor;
    TConfirm m_confirm;
};

} // namespace zandavo
