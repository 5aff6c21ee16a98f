#pragma once

#include <QComboBox>

namespace zandavo {

// A drop-down list of a dossier form: its list opens as wide as its widest choice. The width is
// measured when the list opens, so that making a form does not measure every choice of every list
// (a country list holds two hundred).
class TDossierChoiceBox : public QComboBox
{
public:
    explicit TDossierChoiceBox(QWidget *parent) : QComboBox(parent) {}

    void showPopup() override;
};

} // namespace zandavo
