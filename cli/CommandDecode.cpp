#include "CliSupport.h"
#include "Commands.h"
#include "FileBytes.h"
#include "TheoConfiguration.h"
#include "TheoDecoder.h"
#include "TheoEscapes.h"
#include "TheoReading.h"
#include "TheoStream.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zandavo::cli {

namespace {

// Readings go to stdout; a record that gives none goes to stderr with its reason, so that a
// stream captured in the field shows where it was damaged. Returns the count of those.
std::size_t PrintRecords(const std::vector<TTheoRecord> &records)
{
    std::string out;
    std::size_t ignored = 0;
    for (const TTheoRecord &record : records) {
        if (record.reading) {
            out += ReadingLine(*record.reading) + '\n';
            continue;
        }
        ++ignored;
        std::string printable = PrintableForm(record.bytes);
        std::erase(printable, '\n');
        PrintWarning("record ignored: " + record.problem + ": " + printable);
    }
    WriteStdout(out);
    return ignored;
}

// Decodes the standard input as it arrives, so that a serial line piped in shows each reading at
// once and endless input takes no more memory than the framer's buffer.
std::size_t DecodeStandardInput(const TTheoConfiguration &profile)
{
    TTheoDecoder decoder(profile);
    std::size_t ignored = 0;
    std::vector<char> buffer(65536);
    for (;;) {
        // Whatever has arrived, without waiting for a full buffer.
#ifdef _WIN32
        const int n = _read(0, buffer.data(), unsigned(buffer.size()));
#else
        const ssize_t n = ::read(0, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
#endif
        if (n < 0)
            throw TCliError(QStringLiteral("cannot read the standard input"));
        if (n == 0)
            return ignored;
        ignored += PrintRecords(decoder.Feed(std::string_view(buffer.data(), std::size_t(n))));
        std::fflush(stdout);
    }
}

} // namespace

int CommandDecode(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("decode"),
        QStringLiteral(
            "Decodes bytes received from a theodolite (a file, or the standard input) "
            "with a theodolite profile, as the serial reading window does. One line "
            "per reading, TAB-separated: point, horizontal angle, vertical angle, slope "
            "distance, horizontal distance, vertical angle mode (V zenith, H from the "
            "horizontal); absent values are empty. A record that gives no reading is named on "
            "stderr with its reason; with --strict it makes the exit code 1."),
        QStringLiteral("PROFILE.theo [STREAM] [--strict]"));
    const QCommandLineOption strictOption(
        QStringList{QStringLiteral("strict")},
        QStringLiteral("Exit with 1 when a record was ignored (damaged or incomplete)."));
    commandLine.AddOption(strictOption);
    if (!commandLine.Parse(arguments, 1, 2))
        return 0;
    const QStringList files = commandLine.Arguments();
    const TTheoConfiguration profile =
        ReadTheoConfiguration(ReadFileBytes(FileNameBytes(files.at(0))));
    if (!profile.CanFrame())
        throw TCliError(QStringLiteral("%1: the profile has neither an end text nor a positive "
                                       "record length")
                            .arg(files.at(0)));
    const std::size_t ignored =
        files.size() > 1
            ? PrintRecords(DecodeRecords(profile, ReadFileBytes(FileNameBytes(files.at(1)))))
            : DecodeStandardInput(profile);
    return ignored > 0 && commandLine.Parser().isSet(strictOption) ? 1 : 0;
}

} // namespace zandavo::cli
