#pragma once

#include "UnitHomo.h"

#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace zandavo {

// The buoy diameter dialog: one diameter and sighting height for every buoy of a kind, with the
// buoy's shape and the radius the beam meets at the sighting height. Values in centimetres.
class TFormBuoyDiam : public QDialog
{
    Q_OBJECT

public:
    // A diameter of 0 (no common value) opens with the kind's default.
    TFormBuoyDiam(TPointKind kind, long double diameterCm, long double sightHeightCm,
                  QWidget *parent = nullptr);

    static long double DefaultDiameter(TPointKind kind);

    long double Diameter() const;
    long double SightHeight() const;
    bool IsCylindrical() const;
    void SetCylindrical(bool cylindrical);
    // What the dialog shows: "%4.2f cm".
    QString RadiusText() const;

    QDoubleSpinBox *DiameterBox() const { return m_diameter; }
    QDoubleSpinBox *SightHeightBox() const { return m_sightHeight; }

private:
    void ShapeChanged();
    void ComputeRadius();

    TPointKind m_kind;
    bool m_ready = false;
    QRadioButton *m_spherical = nullptr;
    QRadioButton *m_cylindrical = nullptr;
    QToolButton *m_sphericalPicture = nullptr;
    QToolButton *m_cylindricalPicture = nullptr;
    QDoubleSpinBox *m_diameter = nullptr;
    QDoubleSpinBox *m_sightHeight = nullptr;
    QLabel *m_radius = nullptr;
};

} // namespace zandavo
