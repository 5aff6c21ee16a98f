#include "CliSupport.h"
#include "Commands.h"
#include "FileBytes.h"
#include "TheoConfiguration.h"
#include "TheoFramer.h"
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

void PrintReadings(const std::vector<TTheoReading> &readings)
{
    std::string out;
    for (const TTheoReading &reading : readings)
        out += ReadingLine(reading) + '\n';
    WriteStdout(out);
}

// Decodes the standard input as it arrives, so that a serial line piped in shows each reading at
// once and endless input takes no more memory than the framer's buffer.
void DecodeStandardInput(const TTheoConfiguration &profile)
{
    TTheoFramer framer(profile);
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
            return;
        std::vector<TTheoReading> readings;
        for (const std::string &record :
             framer.Feed(std::string_view(buffer.data(), std::size_t(n)))) {
            if (auto reading = ProcessRecord(record, profile))
                readings.push_back(*reading);
        }
        PrintReadings(readings);
        FlushStdout();
    }
}

} // namespace

int CommandDecode(const QStringList &arguments)
{
    TCommandLine commandLine(
        QStringLiteral("decode"),
        QStringLiteral("Decodes bytes received from a theodolite (a file, or the standard input) "
                       "with a theodolite profile, as the serial reading window does. One line "
                       "per reading, TAB-separated: point, horizontal angle, vertical angle, slope "
                       "distance, horizontal distance, vertical angle mode (V zenith, H from the "
                       "horizontal); absent values are empty."),
        QStringLiteral("PROFILE.theo [STREAM|-]"));
    if (!commandLine.Parse(arguments, 1, 2))
        return 0;
    const QStringList files = commandLine.Arguments();
    const TTheoConfiguration profile =
        ReadTheoConfiguration(ReadFileBytes(FileNameBytes(files.at(0))));
    if (!profile.CanFrame())
        throw TCliError(QStringLiteral("%1: the profile has neither an end text nor a positive "
                                       "record length")
                            .arg(files.at(0)));
    if (files.size() > 1 && files.at(1) != kStandardStream)
        PrintReadings(DecodeStream(profile, ReadFileBytes(FileNameBytes(files.at(1)))));
    else
        DecodeStandardInput(profile);
    return 0;
}

} // namespace zandavo::cli
