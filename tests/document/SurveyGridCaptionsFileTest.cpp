// The survey grids show the core's captions (column titles, measure groups, the wording of a
// measure's row, the cableski tables' titles) translated; the translation tool finds them in
// app/grid/SurveyGridCaptions.h, written from the core's tables. This test keeps that list
// current: it fails when a caption was added or changed, and with ZANDAVO_UPDATE_CAPTIONS=1 it
// writes the list anew.
#include "CableskiTables.h"
#include "Cp1252.h"
#include "MesuresHomo.h"
#include "SurveyPointsTable.h"
#include "SurveyResults.h"
#include "TranslationListFile.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace zandavo {
namespace {

bool HasWords(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Every caption with words, in the order the tables give them.
std::vector<std::string> Captions()
{
    std::vector<std::string> captions;
    std::set<std::string> seen;
    auto add = [&](std::string_view text) {
        if (HasWords(text) && seen.insert(std::string(text)).second)
            captions.emplace_back(text);
    };
    for (int course = ctClassicSlalom; course <= ctBarefootVideoJump; ++course) {
        TSurveyElement e{TCourseType(course)};
        for (int mode = hmPolar; mode <= hmTables; ++mode) {
            e.mode = THomoMode(mode);
            for (const TPointsColumn &column : PointsColumns(e))
                add(column.title);
        }
        // The table outlives the loop over its first row.
        const TResultsTable table = BuildResultsTable(e, '.');
        for (const TResultsCell &title : table.rows.front())
            add(title.text);
    }
    for (int n = 1; n <= kMesureCount; ++n) {
        add(MesuresHomo[n].caption);
        add(MesuresHomo[n].sketchPrefix);
        for (std::string_view caption : MesuresHomo[n].columnCaptions)
            add(caption);
    }
    for (const auto &table : {CableskiRopesTable({}), CableskiSpeedsTable({})}) {
        for (const std::string &title : table.front())
            add(title);
        for (const TCableskiRow &row : table)
            add(row[0]);
    }
    return captions;
}

std::string CaptionList()
{
    std::vector<std::string> texts;
    for (const std::string &caption : Captions())
        texts.push_back(Cp1252ToUtf8(caption));
    return TranslationList(
        "// Written by SurveyGridCaptions.TheTranslationListIsCurrent from the core's tables\n"
        "// (ZANDAVO_UPDATE_CAPTIONS=1 build/tests/document/document_tests\n"
        "// --gtest_filter=SurveyGridCaptions.*). Not compiled: it lists the captions of the "
        "survey\n"
        "// grids for the translation files; the editors translate them in the context "
        "\"SurveyGrid\".\n",
        "survey_grid_captions", "SurveyGrid", texts);
}

TEST(SurveyGridCaptions, TheTranslationListIsCurrent)
{
    ExpectListCurrent(std::filesystem::path("grid") / "SurveyGridCaptions.h", CaptionList(),
                      "The survey grids' captions");
}

} // namespace
} // namespace zandavo
