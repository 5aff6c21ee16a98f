/*
 * Builds a survey element from a dossier element: the kind selects the course type, the lines are
 * loaded over the given defaults, load remarks are rendered as English text for the caller, and
 * results are recalculated before the survey is returned.
 */
#include "SurveyLoading.h"

#include "HomologationElement.h"

namespace zandavo {

std::unique_ptr<TSurveyElement> ReadSurveyElement(const THomologationElement &element,
                                                  const TSurveyDefaults &defaults,
                                                  std::vector<std::string> *warnings)
{
    const std::optional<TCourseType> courseType = CourseTypeOf(element.Kind());
    // Nothing is built and warnings stays untouched for a kind that has no course type.
    if (!courseType)
        return nullptr;
    auto survey = std::make_unique<TSurveyElement>(*courseType, defaults);
    const std::vector<TText> remarks = survey->LoadFromLines(element.Lines());
    if (warnings) {
        for (const TText &remark : remarks)
            warnings->push_back(EnglishText(remark));
    }
    survey->UpdateResults();
    return survey;
}

} // namespace zandavo
