/*
 * Implements the main-window test fixture and its TTestEditor. SetUp resets the editor's static
 * counters and hook, then Restart builds a settings store, an ini and a shown TMainForm over a
 * settings file in the temporary folder. TearDown destroys the window first and then restores the
 * editor creators that UseTestEditorFor replaced. TTestEditor turns an element's lines into one
 * '|'-joined line edit text and back, counting loads and saves in statics shared by all its
 * instances.
 */
#include "MainFormFixture.h"

#include "ProductInfo.h"
#include "TElementEditorFactory.h"
#include "TFileText.h"

#include <QApplication>

#include <QTest>
#include <QVBoxLayout>
#include <filesystem>

namespace zandavo::test {

TTestEditor::TTestEditor(THomologationElement *element, QWidget *pane)
    : TFormElement(element, pane), edit(new QLineEdit(this)), fixedBox(new QWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(edit);
    layout->addWidget(fixedBox);
    // The 9-point font and the 40 by 20 box give the zoom tests known starting sizes to measure
    // scaling against.
    fixedBox->setFixedSize(40, 20);
    QFont own = edit->font();
    own.setPointSize(9);
    edit->setFont(own);
}

void TTestEditor::LoadFromLines(const std::vector<std::string> &lines)
{
    TFormElement::LoadFromLines(lines);
    // A section read from a file ends with an empty line, which is no text.
    std::size_t count = lines.size();
    // Example: lines {"first", "second", ""} keep count 2 and show "first|second".
    while (count > 0 && lines[count - 1].empty())
        --count;
    QStringList texts;
    for (std::size_t i = 0; i < count; ++i)
        texts << TFileText::ToDisplay(lines[i]);
    edit->setText(texts.join(QLatin1Char('|')));
    ++loads;
    // The hook runs at the end of each load, after the text is set, so a test can act while the
    // caller is still loading.
    if (whileLoading)
        whileLoading();
}

void TTestEditor::SaveToLines(std::vector<std::string> &lines)
{
    lines.clear();
    // Without this check an empty text would split into one empty line and save as such.
    if (!edit->text().isEmpty()) {
        for (const QString &text : edit->text().split(QLatin1Char('|')))
            lines.push_back(TFileText::ToFile(text, QStringLiteral("The text")));
    }
    TFormElement::SaveToLines(lines);
    ++saves;
}

void TTestEditor::DropFile(const QString &fileName) { dropped << fileName; }

void MainFormTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // The statics outlive each test, so every test starts from zero counts, no dropped files and
    // no hook.
    TTestEditor::loads = 0;
    TTestEditor::saves = 0;
    TTestEditor::dropped.clear();
    TTestEditor::whileLoading = nullptr;
    Restart();
}

void MainFormTest::TearDown()
{
    form.reset();
    // The editors the test replaced are put back, last replaced first.
    for (auto it = replacedEditors.rbegin(); it != replacedEditors.rend(); ++it)
        TElementEditorFactory::Register(it->first, it->second);
}

void MainFormTest::Restart()
{
    if (form) {
        // A restart goes through the normal shut-down, which stores the settings.
        form->close();
        form.reset();
    }
    // ini was built from *store, so it goes before the store it came from is replaced.
    ini.reset();
    store = std::make_unique<TQtSettingsStore>(dir.filePath("settings.ini"));
    // The data folder the program ships: the dossier editors read their templates there.
    TDataFolderCandidates where;
    where.buildTreeDataFolder =
        (std::filesystem::path(ZANDAVO_TEST_FIXTURES) / ".." / ".." / "data")
            .lexically_normal()
            .string();
    ini = std::make_unique<TIniHomologation>(*store, where);
    form = std::make_unique<TMainForm>(*ini, store->Settings(), &dialogs);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void MainFormTest::UseTestEditorFor(TElementType kind)
{
    // The previous creator is kept so TearDown can put it back.
    replacedEditors.append({kind, TElementEditorFactory::Creator(kind)});
    TElementEditorFactory::Register(kind, [](THomologationElement *element, QWidget *pane) {
        return new TTestEditor(element, pane);
    });
}

void MainFormTest::WriteFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void MainFormTest::OpenPrintCourses()
{
    QFile source(QStringLiteral(ZANDAVO_TEST_FIXTURES "/print/courses.hom"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    // The fixture text carries @VERSION@, replaced with the running product version before the
    // file is written.
    bytes.replace("@VERSION@", QByteArray::fromStdString(ProductVersion()));
    WriteFile("courses.hom", bytes);
    ASSERT_TRUE(form->OpenFile(Path("courses.hom")));
}

QByteArray MainFormTest::ReadFile(const QString &name) const
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList MainFormTest::ListNames() const
{
    QStringList names;
    for (int i = 0; i < RowCount(); ++i)
        names << Item(i).data().toString();
    return names;
}

} // namespace zandavo::test
