/*
 * Fuzz properties of receiving theodolite data. The input is split at its first NUL into profile
 * text and a received stream; ReadTheoConfiguration reads the profile and DecodeRecords decodes
 * the stream into records. Readings must be finite, with non-zero distances. Each reading must
 * come from a record present in the stream that gives the same reading on its own. Feeding the
 * stream to a TTheoDecoder in two chunks, or byte by byte, must give the same reading lines as
 * decoding it whole. Readings are compared as text built with ReadingLine.
 */
#include "TheoProperties.h"

#include "FuzzCheck.h"
#include "TheoConfiguration.h"
#include "TheoDecoder.h"
#include "TheoEscapes.h"
#include "TheoFramer.h"
#include "TheoReading.h"
#include "TheoStream.h"

#include <string>
#include <vector>

namespace zandavo::fuzz {

namespace {

// Writes one ReadingLine per reading, each ended by a newline, so that two reading lists can be
// compared as strings.
std::string Lines(const std::vector<TTheoReading> &readings)
{
    std::string text;
    for (const TTheoReading &r : readings)
        text += ReadingLine(r) + '\n';
    return text;
}

// The readings of the stream fed in the given chunks.
std::string Fed(const TTheoConfiguration &profile, const std::vector<std::string_view> &chunks)
{
    // A fresh decoder is made on each call, so no framing state carries over between the splits
    // tried.
    TTheoDecoder decoder(profile);
    std::vector<TTheoReading> readings;
    for (const std::string_view chunk : chunks) {
        for (const TTheoRecord &record : decoder.Feed(chunk)) {
            // Checked after every chunk: neither a record nor the framer's pending buffer may
            // exceed kBufferLimit, however the stream arrives.
            Check(record.bytes.size() <= TTheoFramer::kBufferLimit,
                  "record larger than the buffer");
            if (record.reading)
                readings.push_back(*record.reading);
        }
        Check(decoder.Framer().Buffer().size() <= TTheoFramer::kBufferLimit,
              "buffer above its limit");
    }
    return Lines(readings);
}

// Every reading comes from a whole record that stands in the stream as it is (never bytes of two
// records joined) and gives that same reading on its own; a record without a reading says why.
void CheckWholeRecords(const TTheoConfiguration &profile, std::string_view stream,
                       const std::vector<TTheoRecord> &records)
{
    for (const TTheoRecord &record : records) {
        // A record carries exactly one of a reading and a problem text.
        Check(record.reading.has_value() == record.problem.empty(), "reading and problem");
        if (!record.reading)
            continue;
        // The record's bytes must occur as one run in the stream.
        Check(stream.find(record.bytes) != std::string_view::npos,
              "reading from bytes that are not in the stream");
        // CheckRecord decodes the bytes alone with the same profile, and its reading line must
        // match.
        const TTheoCheck alone = CheckRecord(record.bytes, profile);
        Check(alone.reading && ReadingLine(*alone.reading) == ReadingLine(*record.reading),
              "a record read alone gives another reading");
    }
}

void CheckField(const TTheoField &field, const char *what)
{
    Check(field.factor != 0, "factor of 0", what);
    CheckFinite(field.factor, what);
}

} // namespace

void CheckTheoInput(std::string_view input)
{
    // Example: "P", NUL, "abc" gives the profile "P" and the stream "abc". Without a NUL the
    // profile text is empty and the whole input is the stream.
    const std::size_t nul = input.find('\0');
    const std::string_view profileText = nul == std::string_view::npos ? "" : input.substr(0, nul);
    const std::string_view stream = nul == std::string_view::npos ? input : input.substr(nul + 1);

    // Decoding escapes may shrink a text but must never grow it.
    Check(DecodeEscapes(profileText).size() <= profileText.size(), "decoding grew a text");
    TTheoConfiguration profile = ReadTheoConfiguration(profileText);
    // Reading the same text twice must give equal configurations.
    Check(ReadTheoConfiguration(profileText) == profile, "profile read differently twice");
    CheckField(profile.horizontalAngle, "horizontal angle");
    CheckField(profile.verticalAngle, "vertical angle");
    CheckField(profile.slopeDistance, "slope distance");
    CheckField(profile.horizontalDistance, "horizontal distance");
    Check(profile.verticalMode == 'V' || profile.verticalMode == 'H', "vertical mode");
    // Once such a profile is shown to frame nothing, its end is set to CR LF so that the remaining
    // checks still exercise decoding.
    if (!profile.CanFrame()) {
        // A profile that cannot cut records is refused before reading; the framer cuts nothing.
        TTheoFramer framer(profile);
        Check(framer.Feed(stream).empty(), "records without an end or a length");
        profile.end = "\r\n";
    }

    const std::vector<TTheoRecord> records = DecodeRecords(profile, stream);
    // The whole-record and chunked comparisons run only for streams no longer than kBufferLimit;
    // longer streams get only the value checks.
    if (stream.size() <= TTheoFramer::kBufferLimit)
        CheckWholeRecords(profile, stream, records);
    std::vector<TTheoReading> readings;
    for (const TTheoRecord &record : records) {
        if (record.reading)
            readings.push_back(*record.reading);
    }
    for (const TTheoReading &r : readings) {
        for (const long double x :
             {r.horizontalAngle, r.verticalAngle, r.slopeDistance, r.horizontalDistance})
            CheckFinite(x, "reading value");
        // Both distances are required to be non-zero for every delivered reading.
        Check(r.slopeDistance != 0 && r.horizontalDistance != 0, "distance of 0 delivered");
    }
    const std::string whole = Lines(readings);
    // PrintableForm is run on every stream, but its result is not used.
    PrintableForm(stream);
    if (stream.size() > TTheoFramer::kBufferLimit)
        return;
    // The splits fall at 1, a third and two thirds; a 10-byte stream is split at 1, 3 and 6. An
    // empty stream only tries the split at 0, since 1 is beyond its end.
    const std::size_t third = stream.size() / 3;
    for (const std::size_t at : {std::size_t(1), third, 2 * third}) {
        if (at <= stream.size())
            Check(Fed(profile, {stream.substr(0, at), stream.substr(at)}) == whole,
                  "readings depend on where the stream is split");
    }
    // Feeding byte by byte is limited to streams of 1024 bytes or fewer.
    if (stream.size() <= 1024) {
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < stream.size(); ++i)
            bytes.push_back(stream.substr(i, 1));
        Check(Fed(profile, bytes) == whole, "readings differ byte by byte");
    }
}

} // namespace zandavo::fuzz
