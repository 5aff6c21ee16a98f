#pragma once

#include <QDialog>

namespace zandavo {

// "A propos...": the product, its version and its legal notice.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    static QString LegalNotice();
};

} // namespace zandavo
