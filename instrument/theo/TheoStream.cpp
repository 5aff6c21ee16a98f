#include "TheoStream.h"

#include "TheoFramer.h"

namespace zandavo {

std::vector<TTheoReading> DecodeStream(const TTheoConfiguration &configuration,
                                       std::string_view bytes)
{
    std::vector<TTheoReading> readings;
    TTheoFramer framer(configuration);
    for (const std::string &record : framer.Feed(bytes)) {
        if (auto reading = ProcessRecord(record, configuration))
            readings.push_back(*reading);
    }
    return readings;
}

} // namespace zandavo
