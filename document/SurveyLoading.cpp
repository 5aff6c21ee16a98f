#include "SurveyLoading.h"

#include "HomologationElement.h"
#include "SurveyResults.h"

namespace zandavo {

std::unique_ptr<TSurveyElement> ReadSurveyElement(const THomologationElement &element,
                                                  const TSurveyDefaults &defaults,
                                                  std::vector<std::string> *warnings)
{
    const int courseType = CourseTypeOfElementOrdinal(element.Kind());
    if (courseType < 0)
        return nullptr;
    auto survey = std::make_unique<TSurveyElement>(TCourseType(courseType), defaults);
    std::vector<std::string> remarks = survey->LoadFromLines(element.Lines());
    if (warnings)
        warnings->insert(warnings->end(), remarks.begin(), remarks.end());
    survey->recalcNeeded = true;
    Recalculate(*survey);
    return survey;
}

} // namespace zandavo
