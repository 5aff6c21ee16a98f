#include "CliSupport.h"
#include "Commands.h"
#include "FileBytes.h"
#include "TheoConfiguration.h"
#include "TheoStream.h"

#include <cstdio>
#include <string>

namespace zandavo::cli {

namespace {

std::string ReadStandardInput()
{
    std::string bytes;
    char buffer[65536];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, stdin))
        bytes.append(buffer, n);
    if (std::ferror(stdin))
        throw TCliError(QStringLiteral("cannot read the standard input"));
    return bytes;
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
        QStringLiteral("PROFILE.theo [STREAM]"));
    if (!commandLine.Parse(arguments, 1, 2))
        return 0;
    const QStringList files = commandLine.Arguments();
    const TTheoConfiguration profile =
        ReadTheoConfiguration(ReadFileBytes(FileNameBytes(files.at(0))));
    if (!profile.CanFrame())
        throw TCliError(QStringLiteral("%1: the profile has neither an end text nor a positive "
                                       "record length")
                            .arg(files.at(0)));
    const std::string bytes =
        files.size() > 1 ? ReadFileBytes(FileNameBytes(files.at(1))) : ReadStandardInput();
    std::string out;
    for (const TTheoReading &reading : DecodeStream(profile, bytes))
        out += ReadingLine(reading) + '\n';
    WriteStdout(out);
    return 0;
}

} // namespace zandavo::cli
