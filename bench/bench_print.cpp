// Printing a whole homologation file to PDF: the four surveys of the print fixture (a slalom read
// from three stations, an 8-buoy slalom, a jump and a cableski course), each read from its lines,
// recalculated, laid out with its sketch and written as one PDF file; and the sketch alone.

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <numeric>

#include "HomoDossier.h"
#include "PrintCommands.h"
#include "SurveyElement.h"
#include "SurveySketch.h"

using namespace zandavo;

namespace {

const std::string kFixture = std::string(ZANDAVO_TEST_FIXTURES) + "/print/courses.hom";

void BM_WholeFileToPdf(benchmark::State &state)
{
    const THomologationDossier dossier(kFixture);
    std::vector<int> all(dossier.Count());
    std::iota(all.begin(), all.end(), 0);
    QTemporaryDir folder;
    TPrintDestination pdf;
    pdf.pdfFileName = folder.filePath("courses.pdf");
    const TPrintSettings settings;
    for (auto _ : state)
        PrintFileDocument(pdf, dossier, all, settings);
}
BENCHMARK(BM_WholeFileToPdf)->Unit(benchmark::kMillisecond);

void BM_SketchOnScreen(benchmark::State &state)
{
    const THomologationDossier dossier(kFixture);
    const auto survey = LoadSurveyElement(dossier.Element(dossier.IndexOfName("Slalom 8 buoys")),
                                          TSurveyDefaults{});
    QImage image(1200, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        TSurveySketch(*survey).DrawCourse(painter, QRect(2, 0, 1198, 700), 8);
    }
}
BENCHMARK(BM_SketchOnScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv); }
