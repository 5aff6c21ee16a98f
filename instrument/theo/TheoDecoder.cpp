/*
 * Decodes received bytes into records. The framer cuts each chunk into candidate records,
 * CheckRecord reads each one, and SplitRecord may divide a candidate. When a later beginning
 * inside the candidate yields a reading, the part before it becomes a separate broken record. Feed
 * joins the results of all candidates in order.
 */
#include "TheoDecoder.h"

#include <algorithm>

namespace zandavo {

namespace {

TTheoRecord Checked(std::string_view bytes, const TTheoConfiguration &c, TTheoNeeds needs)
{
    TTheoCheck check = CheckRecord(bytes, c, needs);
    // The record keeps its own copy of the bytes.
    return {std::string(bytes), std::move(check.reading), std::move(check.problem)};
}

std::vector<TTheoRecord> BrokenThenWhole(std::string_view bytes, std::size_t at, TTheoRecord whole,
                                         const char *problem)
{
    // The prefix never has a reading and carries the given problem.
    return {{std::string(bytes.substr(0, at)), std::nullopt, problem}, std::move(whole)};
}

} // namespace

std::vector<TTheoRecord> SplitRecord(std::string_view bytes, const TTheoConfiguration &c,
                                     TTheoNeeds needs)
{
    // Only the tail that a record can fill is searched for a later beginning.
    const std::size_t longest = LongestRecord(c);
    // Example: 50 bytes and a longest record of 20 give 30; with 10 bytes it is 1, so offset 0,
    // the whole record, is never taken as a later beginning.
    const std::size_t earliest = bytes.size() > longest ? bytes.size() - longest : 1;
    if (!c.start.empty()) {
        // Searching backwards makes the latest readable tail win; this is tried before the whole
        // candidate, and the at == 0 test keeps at - 1 from wrapping.
        for (std::size_t at = bytes.rfind(c.start); at != std::string_view::npos && at >= earliest;
             at = at == 0 ? std::string_view::npos : bytes.rfind(c.start, at - 1)) {
            TTheoRecord tail = Checked(bytes.substr(at), c, needs);
            if (tail.reading)
                return BrokenThenWhole(bytes, at, std::move(tail), "cut short by the next record");
        }
        return {Checked(bytes, c, needs)};
    }
    // With no start text, the whole candidate is tried first, then each offset from the earliest
    // onward.
    TTheoRecord whole = Checked(bytes, c, needs);
    if (whole.reading)
        return {std::move(whole)};
    for (std::size_t at = std::max<std::size_t>(earliest, 1); at < bytes.size(); ++at) {
        TTheoRecord tail = Checked(bytes.substr(at), c, needs);
        if (tail.reading)
            return BrokenThenWhole(bytes, at, std::move(tail), "not a whole record");
    }
    // When nothing yields a reading, the single record carries the whole candidate's problem.
    return {std::move(whole)};
}

TTheoDecoder::TTheoDecoder(const TTheoConfiguration &configuration)
{
    SetConfiguration(configuration);
}

void TTheoDecoder::SetConfiguration(const TTheoConfiguration &configuration)
{
    m_configuration = configuration;
    m_framer.SetFraming(configuration.start, configuration.end, configuration.length);
}

std::vector<TTheoRecord> TTheoDecoder::Feed(std::string_view chunk, TTheoNeeds needs)
{
    std::vector<TTheoRecord> records;
    // Each framed candidate gives one record, or two when it is split.
    for (const std::string &bytes : m_framer.Feed(chunk)) {
        for (TTheoRecord &record : SplitRecord(bytes, m_configuration, needs))
            records.push_back(std::move(record));
    }
    return records;
}

} // namespace zandavo
