#pragma once

#include "HomoDossier.h"
#include "IniHomologation.h"
#include "QtSettingsStore.h"
#include "TElementEditorFactory.h"
#include "TElementListModel.h"
#include "TElementListView.h"
#include "TFormElement.h"
#include "TMainForm.h"
#include "dialogs/TScriptedDialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zandavo::test {

// A small editor for tests: its text is the element's lines joined by line breaks; it counts what
// the main window asks of it.
class TTestEditor : public TFormElement
{
public:
    TTestEditor(THomologationElement *element, QWidget *pane);

    void LoadFromLines(const std::vector<std::string> &lines) override;
    void SaveToLines(std::vector<std::string> &lines) override;
    void DropFile(const QString &fileName) override;

    QLineEdit *edit;
    QWidget *fixedBox;
    static inline int loads = 0;
    static inline int saves = 0;
    static inline QStringList dropped;
    // Run while the editor loads, as from a dialog's event loop.
    static inline std::function<void()> whileLoading;
};

// A main window over a settings file in a temporary folder, answering through scripted dialogs.
class MainFormTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new window over the same settings, as after a restart.
    void Restart();
    void UseTestEditorFor(TElementType kind);

    QString Path(const QString &name) const { return dir.filePath(name); }
    void WriteFile(const QString &name, const QByteArray &bytes) const;
    QByteArray ReadFile(const QString &name) const;
    // Opens the print test file (a survey of every layout) as courses.hom, in this version.
    void OpenPrintCourses();
    QStringList ListNames() const;
    QModelIndex Item(int row) const { return form->ElementModel()->index(row); }
    int RowCount() const { return form->ElementModel()->rowCount(); }
    int CurrentRow() const { return form->ElementList()->currentIndex().row(); }
    // Adds the row to the list's selection, as a Ctrl+click does.
    void Select(int row) const
    {
        form->ElementList()->selectionModel()->select(Item(row), QItemSelectionModel::Select);
    }
    // What committing an in-place edit of the row's caption does.
    void Rename(int row, const QString &typed) const
    {
        form->ElementModel()->setData(Item(row), typed);
    }
    THomologationDossier &Dossier() const { return *form->Dossier(); }
    QStringList Errors() const { return dialogs.Texts(TScriptedDialogs::TKind::Error); }
    QAction *Action(const char *name) const { return form->Action(QLatin1String(name)); }

    QTemporaryDir dir;
    std::unique_ptr<TQtSettingsStore> store;
    std::unique_ptr<TIniHomologation> ini;
    TScriptedDialogs dialogs;
    std::unique_ptr<TMainForm> form;
    QList<std::pair<TElementType, TElementEditorFactory::TCreate>> replacedEditors;
};

} // namespace zandavo::test
