/*
 * Builds the fixed-size about dialog: the application icon beside the product name (enlarged and
 * bold), the version line, the legal notice and a row of six element pictures, all above a single
 * Ok button that accepts the dialog.
 */
#include "TAboutBox.h"

#include "ProductInfo.h"
#include "TElementIcons.h"
#include "THelpWindow.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zandavo {

// Passed through tr, so the notice appears in the user's chosen language wherever it is shown.
QString TAboutBox::LegalNotice() { return tr("Copyright \u00A9 Vantrel. All rights reserved."); }

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("A propos..."));
    // Pressing the help key in this dialog opens the help at its kStart page.
    THelpWindow::InstallShortcut(this, THelpWindow::kStart);
    setObjectName(QStringLiteral("AboutBox"));

    auto *picture = new QLabel(this);
    picture->setPixmap(TElementIcons::AppIcon().pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);

    auto *name = new QLabel(QString::fromStdString(ProductName()), this);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont big = name->font();
    // The name is 1.6 times the label's normal size: a 9-point font becomes 14.4 points.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name->setFont(big);
    auto *version =
        new QLabel(tr("Version %1").arg(QString::fromStdString(ProductVersion())), this);
    version->setObjectName(QStringLiteral("Version"));
    auto *notice = new QLabel(LegalNotice(), this);
    notice->setObjectName(QStringLiteral("LegalNotice"));

    auto *pictures = new QHBoxLayout;
    // Each number is passed to TElementIcons::Icon, and its picture is shown at 32 by 32 pixels.
    // The stretch after the loop keeps the row of pictures against the left edge.
    for (int kind : {16, 21, 24, 26, 5, 12}) {
        auto *icon = new QLabel(this);
        icon->setPixmap(TElementIcons::Icon(kind).pixmap(32, 32));
        pictures->addWidget(icon);
    }
    pictures->addStretch();

    auto *texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addSpacing(8);
    texts->addWidget(notice);
    texts->addSpacing(8);
    texts->addLayout(pictures);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // With SetFixedSize the dialog takes exactly its layout's size hint, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace zandavo
