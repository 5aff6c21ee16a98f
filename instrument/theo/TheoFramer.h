#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "TheoConfiguration.h"

namespace zandavo {

// Cuts a received byte stream into records. Bytes before a start text are dropped once the start
// text has arrived; until then the buffer keeps them. A record ends with the end text, or after
// `length` bytes when there is no end text; a partial record waits for the next chunk. Without an
// end text and a positive length nothing is ever cut.
//
// The buffer keeps at most kBufferLimit bytes (the newest), however the stream is chunked.
class TTheoFramer
{
public:
    static constexpr std::size_t kBufferLimit = 64 * 1024;

    TTheoFramer() = default;
    explicit TTheoFramer(const TTheoConfiguration &configuration);

    // Takes the framing of a profile; the buffer is kept.
    void SetFraming(std::string start, std::string end, int length);

    // Appends a chunk and returns the records it completes, in order.
    std::vector<std::string> Feed(std::string_view chunk);

    // An answer awaited from the instrument (a trigger's). Whenever it occurs in the buffer, the
    // buffer is deleted up to and including it: at once when it is there already (the call then
    // returns true), else as soon as a chunk brings it, before that chunk is cut into records,
    // so that a record arriving with the answer cannot take it away.
    bool ExpectAnswer(std::string answer);
    // Whether the awaited answer arrived since ExpectAnswer; the wait then ends.
    bool AnswerArrived() const { return m_answerArrived; }
    void CancelAnswer();

    // The bytes kept: those of an unfinished record, or those before any start text.
    std::string_view Buffer() const { return std::string_view(m_data).substr(m_head); }

private:
    void Cut(std::vector<std::string> &records);
    bool TakeThrough(std::string_view text);
    std::size_t Size() const { return m_data.size() - m_head; }
    // Forgets the oldest n bytes of the buffer.
    void Drop(std::size_t n);

    std::string m_start;
    std::string m_end;
    std::size_t m_length = 0;
    // The buffer is m_data from m_head on; the bytes before m_head are dropped ones, removed
    // only now and then, so that a stream fed byte by byte costs the same per byte whatever the
    // buffer holds.
    std::string m_data;
    std::size_t m_head = 0;
    // Where the next search for the start text begins: no start text begins before it.
    std::size_t m_startScan = 0;
    // No end text begins between the unfinished record's start text and this offset.
    std::size_t m_endScan = 0;
    std::string m_answer;
    bool m_answerArrived = false;
};

} // namespace zandavo
