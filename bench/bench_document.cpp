// Reading and writing a 10 MB homologation file against reading and writing the same bytes raw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "AtomicFileWriter.h"
#include "BenchData.h"
#include "HomoDossier.h"

namespace fs = std::filesystem;
using namespace zandavo;

namespace {

// A file of about 10 MB: 3300 elements of the usual kinds with 60 content lines each, shaped like
// survey readings.
const std::string &SamplePath()
{
    static const std::string path = [] {
        const fs::path folder = fs::temp_directory_path() / "zandavo-bench";
        fs::create_directories(folder);
        const std::string file = (folder / "sample.hom").string();
        std::ofstream(file, std::ios::binary) << bench::TenMegabyteDossierText();
        return file;
    }();
    return path;
}

std::string OutPath() { return (fs::temp_directory_path() / "zandavo-bench" / "out.hom").string(); }

std::string ReadRaw(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void SetBytes(benchmark::State &state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations())
                            * static_cast<int64_t>(fs::file_size(SamplePath())));
}

// The floor: read the whole file, write it back with one plain write.
void BM_RawReadWrite(benchmark::State &state)
{
    const std::string in = SamplePath();
    const std::string out = OutPath();
    for (auto _ : state) {
        const std::string bytes = ReadRaw(in);
        std::ofstream(out, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(bytes.data());
    }
    SetBytes(state);
}
BENCHMARK(BM_RawReadWrite)->Unit(benchmark::kMillisecond);

// The same raw bytes saved the safe way (temporary file, flush to disk, rename).
void BM_RawReadSafeWrite(benchmark::State &state)
{
    const std::string in = SamplePath();
    const std::string out = OutPath();
    const TAtomicFileWriter writer;
    for (auto _ : state) {
        const std::string bytes = ReadRaw(in);
        writer.WriteFile(out, bytes);
    }
    SetBytes(state);
}
BENCHMARK(BM_RawReadSafeWrite)->Unit(benchmark::kMillisecond);

// Open the file into the document and save it: what the program does.
void BM_DossierReadWrite(benchmark::State &state)
{
    const std::string in = SamplePath();
    const std::string out = OutPath();
    for (auto _ : state) {
        THomologationDossier dossier(in);
        dossier.SaveToFile(out);
    }
    SetBytes(state);
}
BENCHMARK(BM_DossierReadWrite)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The same with every element's lines taken apart into strings, as if each had been shown in its
// editor: the worst case of a session.
void BM_DossierReadAllLinesWrite(benchmark::State &state)
{
    const std::string in = SamplePath();
    const std::string out = OutPath();
    for (auto _ : state) {
        THomologationDossier dossier(in);
        for (int i = 0; i < dossier.Count(); ++i)
            benchmark::DoNotOptimize(dossier.Element(i).Lines().size());
        dossier.SaveToFile(out);
    }
    SetBytes(state);
}
BENCHMARK(BM_DossierReadAllLinesWrite)->Unit(benchmark::kMillisecond);

// The two halves of the document's share, without files.
void BM_DossierParse(benchmark::State &state)
{
    const std::string bytes = ReadRaw(SamplePath());
    for (auto _ : state) {
        THomologationDossier dossier;
        dossier.ReadText(bytes);
        benchmark::DoNotOptimize(dossier.Count());
    }
    SetBytes(state);
}
BENCHMARK(BM_DossierParse)->Unit(benchmark::kMillisecond);

void BM_DossierWriteText(benchmark::State &state)
{
    THomologationDossier dossier;
    dossier.ReadText(ReadRaw(SamplePath()));
    for (auto _ : state)
        benchmark::DoNotOptimize(dossier.WriteText());
    SetBytes(state);
}
BENCHMARK(BM_DossierWriteText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
