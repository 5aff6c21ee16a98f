#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TheoConfiguration.h"
#include "TheoFramer.h"
#include "TheoReading.h"

namespace zandavo {

// A record cut from the stream: its bytes, and its reading or the reason it gives none.
struct TTheoRecord {
    std::string bytes;
    std::optional<TTheoReading> reading;
    std::string problem;

    bool operator==(const TTheoRecord &) const = default;
};

// Turns a received byte stream into checked records. A record that is not whole gives no reading:
// when the start text occurs again inside it, the bytes before the last occurrence that begins a
// whole record are a broken record (cut short, then followed by the next one); without a start
// text, bytes before the first place where a whole record begins are line noise. Where the start
// text may also occur in a record's data ("11" of GSI-8), a record that is whole from another
// occurrence on is still taken from there only, so that the tail of a cut record never joins the
// next one.
class TTheoDecoder
{
public:
    explicit TTheoDecoder(const TTheoConfiguration &configuration = {});

    // Takes another profile; the bytes received so far are kept.
    void SetConfiguration(const TTheoConfiguration &configuration);
    const TTheoConfiguration &Configuration() const { return m_configuration; }

    // Appends a chunk and returns the records it completes, in order.
    std::vector<TTheoRecord> Feed(std::string_view chunk, TTheoNeeds needs = {});

    TTheoFramer &Framer() { return m_framer; }
    const TTheoFramer &Framer() const { return m_framer; }

private:
    TTheoConfiguration m_configuration;
    TTheoFramer m_framer;
};

// The records of what the framer cut as one record: a whole record, possibly after broken ones.
std::vector<TTheoRecord>
SplitRecord(std::string_view bytes, const TTheoConfiguration &configuration, TTheoNeeds needs = {});

} // namespace zandavo
