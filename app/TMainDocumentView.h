#pragma once

#include "TDocumentController.h"

class QLabel;
class QWidget;

namespace zandavo {

class TMainForm;

// What the main window does for the file flows of its document controller: it lets go of a
// document before it goes, lists and shows the new one, refreshes the captions and the read-only
// notice, and counts a write as the saved state of the undo steps.
class TMainDocumentView : public TDocumentView
{
public:
    explicit TMainDocumentView(TMainForm &window) : m_window(window) {}

    // The notice above the list and the editor that the open file cannot be written over.
    static QLabel *MakeReadOnlyNotice(QWidget *parent);

    void StoreShownEditor() override;
    void OpenStarting() override;
    void ReleaseDocument() override;
    void ShowDocument(bool recovered) override;
    void DocumentGone() override;
    void DocumentSaved() override;
    void RefreshCaptions() override;
    void ShowStatus(const QString &text) override;

private:
    TMainForm &m_window;
};

} // namespace zandavo
