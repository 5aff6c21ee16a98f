/*
 * A dialog for a buoy's shape and size: radio buttons with painted pictures choose sphere or
 * cylinder, two centimetre boxes take the diameter and the sighting height, and a label shows the
 * radius at which the sight line meets the buoy. The constructor fills in the values under wide
 * limits, then ShapeChanged narrows them to the shape's range, and only after that is m_ready set
 * and the first radius computed. Later edits and shape changes recompute it, and so does
 * accepting. Callers read the result through Diameter, SightHeight, IsCylindrical and RadiusText.
 */
#include "TFormBuoyDiam.h"

#include "AngleUnits.h"
#include "NumberText.h"
#include "PointsHomo.h"
#include "PrintCommands.h"
#include "StationGeometry.h"
#include "TFileText.h"
#include "THelpWindow.h"
#include "TUserTexts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace zandavo {

namespace {

// Permitted diameters in centimetres per shape; the sighting height is limited to half the upper
// bound.
constexpr double kSphereMin = 20, kSphereMax = 28;
constexpr double kCylinderMin = 10, kCylinderMax = 23;
constexpr int kPictureSize = 36;

// A number box written with the pattern "0.# cm": no decimal for whole centimetres, the user's
// decimal separator. What is typed is read like every number of the editor: "22,5" and "22.5"
// are both 22.5 whatever the locale.
class TCentimetreBox : public QDoubleSpinBox
{
public:
    explicit TCentimetreBox(QWidget *parent) : QDoubleSpinBox(parent)
    {
        setDecimals(1);
        setSingleStep(0.5);
        setSuffix(QStringLiteral(" cm"));
        setAlignment(Qt::AlignRight);
    }

    QString textFromValue(double value) const override
    {
        // Rounds to tenths and drops the decimal for whole values: 22.0 gives "22", while 22.46
        // becomes 225 tenths, a remainder of 5, and so "22.5".
        QString text = QString::number(std::round(value * 10) / 10, 'f',
                                       std::fmod(std::round(value * 10), 10.0) == 0 ? 0 : 1);
        text.replace(QLatin1Char('.'), QLatin1Char(DisplayDecimalSeparator()));
        return text;
    }

    double valueFromText(const QString &text) const override
    {
        return double(ParseNumberText(Number(text).toStdString()).value);
    }

    QValidator::State validate(QString &input, int &) const override
    {
        const QString number = Number(input);
        // Any other character is refused outright, so letters cannot be typed at all; digits, both
        // separators, spaces and minus pass.
        for (const QChar c : number) {
            if (!c.isDigit() && c != QLatin1Char('.') && c != QLatin1Char(',')
                && c != QLatin1Char(' ') && c != QLatin1Char('-'))
                return QValidator::Invalid;
        }
        const TNumberText read = ParseNumberText(number.toStdString());
        // Intermediate keeps a partial entry such as "2" (below every minimum) editable while
        // typing, but the box does not commit it as a value.
        if (!read.hasDigit || read.value < minimum() || read.value > maximum())
            return QValidator::Intermediate;
        return QValidator::Acceptable;
    }

private:
    // The typed text without its unit.
    QString Number(const QString &text) const
    {
        QString number = text.trimmed();
        const QString unit = suffix().trimmed();
        // The suffix " cm" trims to "cm", so "22,5 cm" becomes "22,5" before parsing.
        if (number.endsWith(unit))
            number.chop(unit.size());
        return number.trimmed();
    }
};

// Draws a 36-pixel picture: a cylinder as a shaded box under an elliptical top, a sphere as a
// circle with a radial highlight, both crossed by a blue water line at y 25.
QIcon ShapePicture(bool cylindrical)
{
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor buoy(255, 140, 0);
    p.setPen(QPen(buoy.darker(160), 1));
    if (cylindrical) {
        QLinearGradient shade(8, 0, 28, 0);
        shade.setColorAt(0, buoy.lighter(150));
        shade.setColorAt(1, buoy.darker(130));
        p.setBrush(shade);
        p.drawRect(QRectF(9, 8, 18, 20));
        p.setBrush(buoy.lighter(130));
        p.drawEllipse(QRectF(9, 5, 18, 6));
    } else {
        QRadialGradient shade(QPointF(14, 13), 16);
        shade.setColorAt(0, buoy.lighter(170));
        shade.setColorAt(1, buoy.darker(130));
        p.setBrush(shade);
        p.drawEllipse(QRectF(6, 5, 24, 24));
    }
    // The water line.
    p.setPen(QPen(QColor(30, 110, 200), 2));
    p.drawLine(QPointF(2, 25), QPointF(34, 25));
    return QIcon(pixmap);
}

} // namespace

TFormBuoyDiam::TFormBuoyDiam(TPointKind kind, long double diameterCm, long double sightHeightCm,
                             QWidget *parent)
    : QDialog(parent), m_kind(kind)
{
    setWindowTitle(tr("Buoy diameter"));
    setObjectName(QStringLiteral("FormBuoyDiam"));
    THelpWindow::InstallShortcut(this, THelpWindow::kReadings);

    // The heading is the plural name of the point kind, or empty when the kind has none.
    const std::optional<TTextKey> plural = PointKindPluralKey(kind);
    auto *heading = new QLabel(plural ? TUserTexts::Text(*plural) : QString(), this);
    heading->setObjectName(QStringLiteral("LabelHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    auto *shape = new QGroupBox(tr(" Shape "), this);
    auto *shapes = new QGridLayout(shape);
    m_spherical = new QRadioButton(tr("Spherical buoy"), shape);
    m_spherical->setObjectName(QStringLiteral("RadioSpherical"));
    m_cylindrical = new QRadioButton(tr("Cylindrical buoy"), shape);
    m_cylindrical->setObjectName(QStringLiteral("RadioCylindrical"));
    // The pictures are buttons too; clicking one clicks its radio button.
    auto picture = [shape](bool cylindrical) {
        auto *b = new QToolButton(shape);
        b->setIcon(ShapePicture(cylindrical));
        b->setIconSize(QSize(kPictureSize, kPictureSize));
        b->setAutoRaise(true);
        return b;
    };
    m_sphericalPicture = picture(false);
    m_cylindricalPicture = picture(true);
    shapes->addWidget(m_sphericalPicture, 0, 0);
    shapes->addWidget(m_spherical, 0, 1);
    shapes->addWidget(m_cylindricalPicture, 1, 0);
    shapes->addWidget(m_cylindrical, 1, 1);
    connect(m_sphericalPicture, &QToolButton::clicked, m_spherical, &QRadioButton::click);
    connect(m_cylindricalPicture, &QToolButton::clicked, m_cylindrical, &QRadioButton::click);

    m_diameter = new TCentimetreBox(this);
    m_diameter->setObjectName(QStringLiteral("EditDiameter"));
    m_sightHeight = new TCentimetreBox(this);
    m_sightHeight->setObjectName(QStringLiteral("EditSightHeight"));
    m_radius = new QLabel(this);
    m_radius->setObjectName(QStringLiteral("LabelRadius"));
    auto *values = new QGridLayout;
    values->addWidget(new QLabel(tr("Diameter :"), this), 0, 0);
    values->addWidget(m_diameter, 0, 1);
    values->addWidget(new QLabel(tr("Sighting height :"), this), 1, 0);
    values->addWidget(m_sightHeight, 1, 1);
    values->addWidget(new QLabel(tr("(above water)"), this), 1, 2);
    values->addWidget(new QLabel(tr("Radius at sighting height :"), this), 2, 0);
    values->addWidget(m_radius, 2, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    // Computing before accept also zeroes a cylinder's sighting height, so the values read
    // afterwards are consistent.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        ComputeRadius();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(shape);
    layout->addLayout(values);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Showing: no common diameter means the kind's default.
    if (!(diameterCm > 0))
        diameterCm = DefaultDiameter(kind);
    if (!(sightHeightCm >= 0))
        sightHeightCm = 0;
    // Only guide and jump-box buoys may be cylindrical; every other kind is fixed to a sphere.
    const bool cylinderAllowed = kind == pkGuideBuoy || kind == pkJumpBoxBuoy;
    m_cylindrical->setEnabled(cylinderAllowed);
    m_cylindricalPicture->setEnabled(cylinderAllowed);
    // Only a guide buoy starts out cylindrical, and only when its height is 0 or its diameter is
    // under 19.99: 22 cm at height 5 is a sphere, 15 cm is a cylinder.
    const bool cylindrical = kind == pkGuideBuoy && (sightHeightCm == 0 || diameterCm < 19.99L);
    (cylindrical ? m_cylindrical : m_spherical)->setChecked(true);
    // Wide limits first, so that neither value is cut before the shape's limits are set.
    m_diameter->setRange(0, 1000);
    m_sightHeight->setRange(0, 1000);
    m_diameter->setValue(double(diameterCm));
    m_sightHeight->setValue(double(sightHeightCm));
    // Narrowing the ranges clamps the values; a sphere given 15 cm becomes 20.
    ShapeChanged();
    m_ready = true;
    ComputeRadius();

    // The two radio buttons are mutually exclusive, so the sphere button toggles on every change
    // of shape, in either direction.
    connect(m_spherical, &QRadioButton::toggled, this, [this] {
        ShapeChanged();
        ComputeRadius();
    });
    connect(m_diameter, &QDoubleSpinBox::valueChanged, this, &TFormBuoyDiam::ComputeRadius);
    connect(m_sightHeight, &QDoubleSpinBox::valueChanged, this, &TFormBuoyDiam::ComputeRadius);
}

long double TFormBuoyDiam::DefaultDiameter(TPointKind kind)
{
    // 22 cm for guide and jump-box buoys, 20 cm otherwise.
    return kind == pkGuideBuoy || kind == pkJumpBoxBuoy ? 22 : 20;
}

long double TFormBuoyDiam::Diameter() const { return m_diameter->value(); }

long double TFormBuoyDiam::SightHeight() const { return m_sightHeight->value(); }

bool TFormBuoyDiam::IsCylindrical() const { return m_cylindrical->isChecked(); }

void TFormBuoyDiam::SetCylindrical(bool cylindrical)
{
    (cylindrical ? m_cylindrical : m_spherical)->setChecked(true);
}

QString TFormBuoyDiam::RadiusText() const { return m_radius->text(); }

void TFormBuoyDiam::ShapeChanged()
{
    const bool cylindrical = IsCylindrical();
    const double low = cylindrical ? kCylinderMin : kSphereMin;
    const double high = cylindrical ? kCylinderMax : kSphereMax;
    // setRange clamps the current value: a 25 cm sphere switched to a cylinder becomes 23 cm, and
    // a 12 cm cylinder switched to a sphere becomes 20 cm.
    m_diameter->setRange(low, high);
    // The height may reach half the largest diameter: 14 cm for a sphere, 11.5 cm for a cylinder.
    m_sightHeight->setRange(0, high / 2);
    // A cylinder meets the beam at the same radius whatever the height.
    m_sightHeight->setEnabled(!cylindrical);
}

void TFormBuoyDiam::ComputeRadius()
{
    if (!m_ready)
        return;
    // Zeroing the height emits valueChanged, which enters ComputeRadius again once; the height is
    // then 0, so it goes no deeper.
    if (IsCylindrical() && m_sightHeight->value() != 0)
        m_sightHeight->setValue(0);
    // A cylinder meets the beam at its radius whatever the height; a sphere at the half-chord.
    const long double radius =
        IsCylindrical() ? Diameter() / 2 : HalfChord(SightHeight(), Diameter());
    // A radius that rounds to zero is written without a sign.
    m_radius->setText(QString::fromStdString(FormatFixed(4, 2, 0, radius)) + QStringLiteral(" cm"));
}

} // namespace zandavo
