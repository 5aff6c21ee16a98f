#include "HomoDossier.h"
#include "TElementListModel.h"

#include <QIcon>
#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The element list's rows over a real document: they follow additions, deletions and renames, and an
// index of a deleted element reaches nothing.

namespace zandavo::test {
namespace {

class ElementListModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dossier.ReadText("[Note]\r\nElement=etNote\r\ntext\r\n"
                         "[Slalom]\r\nElement=etClassicSlalomCourse\r\n"
                         "[\xD8 buoys]\r\nElement=etClassicJumpCourse\r\n"
                         "[Last]\r\nElement=etNote\r\n");
        model.SetRename([this](THomologationElement &element, const QString &typed) {
            renamed << typed;
            if (!typed.trimmed().isEmpty())
                element.Rename(typed.toStdString());
        });
        model.SetDossier(&dossier);
    }
    QStringList Captions() const
    {
        QStringList captions;
        for (int row = 0; row < model.rowCount(); ++row)
            captions << model.index(row).data().toString();
        return captions;
    }

    THomologationDossier dossier;
    TElementListModel model;
    QStringList renamed;
};

TEST_F(ElementListModelTest, RowsAreTheElementsInDocumentOrder)
{
    EXPECT_EQ(Captions(), QStringList({"Note", "Slalom", "\u00D8 buoys", "Last"}));
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        EXPECT_EQ(model.ElementAt(index), &dossier.Element(row));
        EXPECT_EQ(model.IndexOf(&dossier.Element(row)), index);
        EXPECT_FALSE(index.data(Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_TRUE(model.flags(index) & Qt::ItemIsEditable);
    }
    EXPECT_EQ(model.index(1).data(Qt::EditRole).toString(), "Slalom");

    // No document, no rows; an index of the document shown before reaches nothing.
    const QModelIndex before = model.index(1);
    model.SetDossier(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.ElementAt(before), nullptr);
}

TEST_F(ElementListModelTest, AddDeleteAndRenameKeepRowsAndIndexesWithTheirElements)
{
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    dossier.AddElement("Added", etNote);
    dossier.AddElement("Added 2", etNote);
    model.ElementsAppended();
    model.ElementsAppended(); // nothing new: no rows
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 4);
    EXPECT_EQ(inserted[0][2].toInt(), 5);
    EXPECT_EQ(Captions(),
              QStringList({"Note", "Slalom", "\u00D8 buoys", "Last", "Added", "Added 2"}));

    const QPersistentModelIndex slalom = model.index(1);
    const QPersistentModelIndex last = model.index(3);
    const QPersistentModelIndex deleted = model.index(2);
    const QModelIndex stale = model.index(5);
    // Rows 0, 2 and 4, 5: one removal per run of neighbouring rows, the last run first.
    model.DeleteElements({5, 0, 4, 2});
    EXPECT_EQ(Captions(), QStringList({"Slalom", "Last"}));
    EXPECT_EQ(dossier.Count(), 2);
    ASSERT_EQ(removed.size(), 3);
    EXPECT_EQ(removed[0][1].toInt(), 4);
    EXPECT_EQ(removed[0][2].toInt(), 5);
    EXPECT_EQ(removed[2][1].toInt(), 0);
    EXPECT_EQ(slalom.row(), 0);
    EXPECT_EQ(model.ElementAt(slalom)->Name(), "Slalom");
    EXPECT_EQ(model.ElementAt(last)->Name(), "Last");

    // A deleted element's index does nothing.
    EXPECT_FALSE(deleted.isValid());
    EXPECT_EQ(model.ElementAt(deleted), nullptr);
    EXPECT_EQ(model.ElementAt(stale), nullptr);
    EXPECT_FALSE(model.setData(stale, "Ghost"));
    EXPECT_FALSE(model.setData(deleted, "Ghost"));
    EXPECT_TRUE(renamed.isEmpty());
    EXPECT_TRUE(changed.isEmpty());

    // A rename goes through the window's rule; the row shows the name as stored, refused or not.
    EXPECT_TRUE(model.setData(last, "Renamed"));
    EXPECT_TRUE(model.setData(last, "   "));
    EXPECT_EQ(renamed, QStringList({"Renamed", "   "}));
    EXPECT_EQ(dossier.Element(1).Name(), "Renamed");
    EXPECT_EQ(last.data().toString(), "Renamed");
    EXPECT_EQ(changed.size(), 2);
    EXPECT_FALSE(model.setData(last, "Other", Qt::DisplayRole));
}

} // namespace
} // namespace zandavo::test
