/*
 * Decodes a complete byte stream in one call by feeding all of it to a fresh decoder, so no bytes
 * from an earlier stream can affect the result. DecodeStream keeps only the records that gave a
 * reading, in stream order.
 */
#include "TheoStream.h"

namespace zandavo {

std::vector<TTheoRecord> DecodeRecords(const TTheoConfiguration &configuration,
                                       std::string_view bytes, TTheoNeeds needs)
{
    // The bytes of an unfinished record at the end of the stream give no record.
    return TTheoDecoder(configuration).Feed(bytes, needs);
}

std::vector<TTheoReading> DecodeStream(const TTheoConfiguration &configuration,
                                       std::string_view bytes, TTheoNeeds needs)
{
    std::vector<TTheoReading> readings;
    for (const TTheoRecord &record : DecodeRecords(configuration, bytes, needs)) {
        if (record.reading)
            readings.push_back(*record.reading);
    }
    return readings;
}

} // namespace zandavo
