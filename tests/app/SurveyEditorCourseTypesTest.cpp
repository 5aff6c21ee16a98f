#include "SurveyEditorFixture.h"

#include "CourseTypeTable.h"
#include "ElementType.h"
#include "SurveyPanelTexts.h"

namespace zandavo::test {
namespace {

// For every course type the editor's options panel shows what the printout's options panel
// lists, and the type's own controls (variant, X axis, directions, ropes) exactly where its row
// of the course-type table has them.
TEST_F(SurveyEditorTest, PanelOfEveryCourseTypeFollowsItsRow)
{
    for (int kind = 0; kind < kElementTypeCount; ++kind) {
        const std::optional<TCourseType> type = CourseTypeOf(TElementType(kind));
        if (!type)
            continue;
        SCOPED_TRACE(KindName(TElementType(kind)));
        Open(TElementType(kind));
        const TCourseTypeInfo &row = CourseTypeInfo(*type);
        const TSurveyPanelTexts printed = BuildPanelTexts(Survey());
        const auto shown = [&](const char *name) {
            const QWidget *widget = Find<QWidget>(name);
            EXPECT_NE(widget, nullptr) << name;
            return widget && widget->isVisibleTo(editor);
        };
        EXPECT_EQ(shown("SectionLevel"), printed.level.shown);
        EXPECT_EQ(shown("SectionCalcMode"), printed.calcMode.shown);
        EXPECT_EQ(shown("SectionMode"), printed.mode.shown);
        EXPECT_EQ(shown("PanelAxis"), printed.axis.shown);
        EXPECT_EQ(shown("SlalomVariantBox"), row.variants);
        EXPECT_EQ(shown("XAxisBox"), row.xAxisChoice);
        EXPECT_EQ(shown("SectionJumpDirection"), row.jumpDirection);
        EXPECT_EQ(shown("SectionCableDirection"), row.cableDirection);
        EXPECT_EQ(shown("ButtonRopesSpeeds"), row.cableLengths);
        EXPECT_EQ(shown("ButtonAudioRopes"), row.audioRopes);
    }
}

} // namespace
} // namespace zandavo::test
