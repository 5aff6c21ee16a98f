#pragma once

#include "TWizardCreation.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

namespace zandavo {

class TIniHomologation;

// "New homologation file assistant": three pages (disciplines, content, measurement settings);
// "Create file" stores the measurement settings, then asks for a new document through createFile,
// which returns false when the user cancelled (the assistant stays open), and creates one element
// per kind of the creation table.
class TFormWizard : public QDialog
{
    Q_OBJECT

public:
    // createFile(kinds): makes the new document holding these kinds; false when cancelled.
    using TCreateFile = std::function<bool(const std::vector<TElementType> &kinds)>;

    TFormWizard(TIniHomologation &ini, TCreateFile createFile, QWidget *parent = nullptr);

    TWizardChoice Choice() const;
    void ShowPage(int page);
    void CreateFile();

    QTabWidget *pages = nullptr;
    QCheckBox *disciplineBoxes[TWizardChoice::wdCount] = {};
    QCheckBox *contentBoxes[TWizardChoice::wcCount] = {};
    QComboBox *modeBox = nullptr;
    QComboBox *unitBox = nullptr;
    QComboBox *levelBox = nullptr;
    QCheckBox *buoyRadiusBox = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
    QPushButton *createButton = nullptr;

private:
    void UpdatePage();

    TIniHomologation &m_ini;
    TCreateFile m_createFile;
};

} // namespace zandavo
