/*
 * Rewrites each survey element in the form the survey editor stores it: each element goes through
 * ReadSurveyElement, its warnings are collected with the element's name, and its SaveToLines
 * output replaces the stored lines only when it differs, so unchanged elements keep their modified
 * flag.
 */
#include "SurveyResave.h"

#include "HomologationDossier.h"
#include "SurveyLoading.h"

namespace zandavo {

std::vector<std::string> ResaveSurveyElements(THomologationDossier &dossier,
                                              const TSurveyDefaults &defaults)
{
    std::vector<std::string> problems;
    for (int i = 0; i < dossier.Count(); ++i) {
        THomologationElement &element = dossier.Element(i);
        std::vector<std::string> warnings;
        const std::unique_ptr<TSurveyElement> survey =
            ReadSurveyElement(element, defaults, &warnings);
        // Elements that are not course surveys give null and are left as they are.
        if (!survey)
            continue;
        for (const std::string &warning : warnings)
            problems.push_back(element.Name() + ": " + warning);
        std::vector<std::string> lines = survey->SaveToLines();
        // The section's empty last lines are not content: they are dropped when writing anyway.
        std::vector<std::string> old = element.Lines();
        // Compared without trailing empty lines, so a section that differs only in those is not
        // marked modified.
        while (!old.empty() && old.back().empty())
            old.pop_back();
        if (lines != old) {
            element.Lines() = std::move(lines);
            element.SetModified(true);
        }
    }
    return problems;
}

} // namespace zandavo
