#include "SurveyElement.h"

namespace zandavo {

TSurveyElement::TSurveyElement(TCourseType courseType, const TSurveyDefaults &defaults)
    : courseType(courseType)
    , defaults(defaults)
{
    ResetToDefaults();
}

void TSurveyElement::ResetToDefaults()
{
    level = hlRanking;
    mode = defaults.mode;
    if (courseType == ctDirectMethodTables)
        mode = hmTables;
    else if (mode == hmTables) // meter tables belong to the direct-method tables only
        mode = hmPolar;
    calcMode = cmClassic;
    unit = mode == hmGPS ? auDecimalDegrees : defaults.unit;
    jumpDirection = courseType == ctBarefootVideoJump ? 1 : 0;
    cableDirection = 0;
    surveyDateTime = 0;
    comments.clear();
    stationDistances.fill(NoValue);
    useBuoyRadius = defaults.useBuoyRadius;
    points.fill(TPointData{});
    pointFlags = CataloguePointFlags();
    cableLengths.fill(NoValue);
    cableHeights.fill(NoValue);
    xAxisChoice = 0;
    slalomVariant = 0;
    for (auto &pair : audioRopeDeviations)
        pair = {NoValue, NoValue};

    stationOrientations.fill(NoValue);
    calculatedDistances.fill(NoValue);
    mesureResults.fill(TMesureResult{});
    checkedCount = 0;
    failedCount = 0;
    recalcNeeded = true;
}

} // namespace zandavo
