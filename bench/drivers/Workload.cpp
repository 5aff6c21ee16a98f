// Fixed workloads whose instructions callgrind counts (bench/check-instructions.sh). Only the work
// itself is counted: the set-up runs before the instrumentation starts. A workload whose result
// shows it did not do its work (valgrind runs the x87 unit at 53 bits) exits with 1, so its count
// cannot pass unnoticed.
// Usage: zandavo_workload NAME [SCALE]   (SCALE multiplies the bytes of the framing workloads)
//        zandavo_workload --list | --write-large FOLDER | --write-ten-elements FILE.hom

#include <valgrind/callgrind.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "../BenchData.h"
#include "SurveyResults.h"
#include "TheoFramer.h"

using namespace zandavo;

namespace {

// Sums what a workload produced, so the compiler cannot leave the work out.
volatile std::size_t g_sink = 0;

[[noreturn]] void Fail(const std::string &why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

void Counted(const std::function<void()> &work)
{
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    work();
    CALLGRIND_STOP_INSTRUMENTATION;
}

// A stream of 16-character-word records as an instrument of the GSI-8 kind sends them.
std::string RecordStream(std::size_t bytes)
{
    const std::string record = "110001+00000001 21.102+17920860 22.102+09000000 "
                               "31..00+00003387 32..00+00003380 \r\n";
    std::string stream;
    while (stream.size() + record.size() <= bytes)
        stream += record;
    return stream;
}

// Bytes that never hold the start text "11".
std::string Garbage(std::size_t bytes)
{
    std::mt19937 random(7);
    std::string stream(bytes, '\0');
    for (char &c : stream) {
        c = static_cast<char>(random() % 256);
        if (c == '1')
            c = '0';
    }
    return stream;
}

void Frame(const std::string &stream, std::size_t chunk)
{
    // Page-aligned: the library's compare takes a longer path for bytes near the end of a page,
    // and the framer's start text sits where the stack puts it, which moves with the size of the
    // environment (an unlucky place counted 3 % more).
    alignas(4096) TTheoFramer framer;
    framer.SetFraming("11", "\r", 0);
    std::size_t records = 0;
    Counted([&] {
        for (std::size_t at = 0; at < stream.size(); at += chunk)
            records += framer.Feed(std::string_view(stream).substr(at, chunk)).size();
    });
    g_sink = g_sink + records;
}

// The large files the program must stay light on: one survey element whose comment is a single
// line of 16 MiB, and 100,000 small note elements.
int WriteLargeFiles(const std::string &folder)
{
    THomologationDossier oneLine;
    THomologationElement *survey = oneLine.AddElement("Slalom", etClassicSlalomCourse);
    survey->Lines().push_back("Comments=" + std::string(16 * 1024 * 1024, 'c'));
    oneLine.SaveToFile(folder + "/one-16MiB-line.hom");

    THomologationDossier many;
    for (int e = 0; e < 100000; ++e)
        many.AddElement("Note " + std::to_string(e), etNote)->Lines().push_back("A short note.");
    many.SaveToFile(folder + "/100000-elements.hom");
    return 0;
}

// The file printed by the whole-file PDF measure (bench/fixtures/ten-elements.hom): a note, seven
// course surveys read from the test fixtures, a 2026 dossier filled in with its notice, and an
// officials list.
int WriteTenElements(const std::string &file)
{
    const std::string source = ZANDAVO_SOURCE_DIR;
    const std::pair<const char *, TElementType> surveys[] = {
        {"classic-slalom8-3stations", etClassicSlalomCourse8},
        {"classic-slalom-polar", etClassicSlalomCourse},
        {"classic-jump-xy", etClassicJumpCourse},
        {"trick-polar", etClassicTrickCourse},
        {"cableski-3stations", etCableskiCourse},
        {"video-jump-xy", etVideoJump},
        {"disabled-slalom-stations12", etDisabledSlalomCourse},
    };
    THomologationDossier dossier;
    dossier.AddElement("About", etNote)->Lines() = {
        "Lake Varese, course surveys of the 2026 season.", "Printed as one file."};
    for (const auto &[name, kind] : surveys) {
        std::ifstream in(source + "/tests/fixtures/survey/" + name + ".lines", std::ios::binary);
        THomologationElement *survey = dossier.AddElement(name, kind);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            survey->Lines().push_back(line);
        }
    }

    dossier.AddElement("Dossier 2026", etClassicDossier2026)->Lines() =
        bench::FilledDossier2026(source + "/data/");

    dossier.AddElement("Officials", etOfficials)->Lines() = {
        "CJ=SMITH;Anna;GBR;J1;E;Yes;No;Yes;12345;", "Judge1=ROSSI;Marco;ITA;J2;E;Yes;No;No;23456;",
        "Judge2=MARTIN;Lea;FRA;J3;E;No;No;No;34567;", "Scorer=NOVAK;Jan;CZE;S1;E;Yes;No;No;45678;"};
    dossier.SaveToFile(file);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zandavo_workload NAME [SCALE]\n");
        return 2;
    }
    const std::string name = argv[1];
    const std::size_t scale = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
    const std::size_t frameBytes = 256 * 1024 * scale;

    const std::map<std::string, std::function<void()>> workloads = {
        {"recalculate-x1000",
         [] {
             TSurveyElement e = synth::EightBuoyThreeStationSurvey();
             Counted([&] {
                 for (int i = 0; i < 1000; ++i) {
                     CalculateResults(e);
                 }
             });
             if (e.stationsPlaced != std::array<bool, 3>{true, true, true})
                 Fail("recalculate-x1000: the three stations were not all placed");
             g_sink = g_sink + std::size_t(e.checkedCount);
         }},
        {"best-stations",
         [] {
             bench::TBestStationsSurvey prepared = bench::BestStationsSurvey();
             if (!prepared.everyCircleAbove10cm)
                 Fail("best-stations: a circle of the prepared survey is not above 10 cm");
             TSurveyElement &e = prepared.element;
             int searched = 0;
             Counted([&] { searched = ComputePositions(e, TComputeKind::BestStations); });
             const std::string chosen = bench::ChosenStations(e);
             if (searched != int(chosen.size()) || chosen != bench::kBestStationsChoices)
                 Fail("best-stations: searched " + std::to_string(searched) + " of "
                      + std::to_string(chosen.size()) + " points, chose " + chosen + " instead of "
                      + bench::kBestStationsChoices);
             g_sink = g_sink + std::size_t(searched);
         }},
        {"dossier-2026-fields",
         [] {
             const std::string data = std::string(ZANDAVO_SOURCE_DIR) + "/data/";
             const std::vector<std::string> lines = bench::FilledDossier2026(data);
             const auto templates = [&] {
                 return ReadDossierTemplates(DossierForm2026(), etClassicDossier2026,
                                             TDataFolders({data}));
             };
             std::vector<std::string> written;
             Counted([&] {
                 TDossierForm form(DossierForm2026(), etClassicDossier2026);
                 form.Load(lines, templates);
                 form.Save(written);
             });
             g_sink = g_sink + written.size();
         }},
        {"hom-read-write-10MB",
         [] {
             const std::string text = bench::TenMegabyteDossierText();
             std::size_t written = 0;
             Counted([&] {
                 THomologationDossier dossier;
                 dossier.ReadText(text);
                 written = dossier.WriteText().size();
             });
             g_sink = g_sink + written;
         }},
        {"frame-records-1B", [&] { Frame(RecordStream(frameBytes), 1); }},
        {"frame-records-4KiB", [&] { Frame(RecordStream(frameBytes), 4096); }},
        {"frame-garbage-1B", [&] { Frame(Garbage(frameBytes), 1); }},
        {"frame-garbage-4KiB", [&] { Frame(Garbage(frameBytes), 4096); }},
    };
    if (name == "--write-ten-elements" && argc > 2)
        return WriteTenElements(argv[2]);
    if (name == "--write-large" && argc > 2)
        return WriteLargeFiles(argv[2]);
    if (name == "--list") {
        for (const auto &[workload, run] : workloads)
            std::printf("%s\n", workload.c_str());
        return 0;
    }
    const auto found = workloads.find(name);
    if (found == workloads.end()) {
        std::fprintf(stderr, "unknown workload: %s\n", name.c_str());
        return 2;
    }
    found->second();
    std::printf("%zu\n", static_cast<std::size_t>(g_sink));
    return 0;
}
