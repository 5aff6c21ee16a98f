/*
 * Tests the instrument protocol pieces in the order bytes pass through them. Escape groups in
 * profile texts are decoded, and a profile is read from ini text into a TTheoConfiguration.
 * TTheoFramer cuts a byte stream into records and takes awaited answers out first. ExtractField
 * and CheckRecord turn a record into a reading or a named problem. The shipped profiles are then
 * run end to end on sample, damaged and random streams. Most tests are tables, and each case name
 * is passed to the failure message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "AngleUnits.h"
#include "TheoConfiguration.h"
#include "TheoDecoder.h"
#include "TheoEscapes.h"
#include "TheoFramer.h"
#include "TheoReading.h"
#include "TheoStream.h"
#include "TheoTestSupport.h"

using namespace zandavo;
using namespace zandavo::test;

namespace {

// Failures compare printable forms, so control bytes show as names like {CR} instead of raw bytes.
std::string Readable(const std::string &bytes) { return PrintableForm(bytes); }

TEST(TheoEscapes, DecodeTable)
{
    struct TCase {
        const char *name;
        std::string text;
        std::string bytes;
    };
    // Groups may be decimal, $-hex or a control name in any case, with blanks allowed inside. Only
    // the low 8 bits are kept: 269 is 256+13, giving CR, and $141 gives 0x41, 'A'. A group that
    // cannot be decoded stays as written and decoding goes on, but a second "{" before the "}"
    // stops decoding for the rest of the text.
    const TCase cases[] = {
        {"decimal", "{13}{10}", "\r\n"},
        {"hexadecimal", "{$0D}{$0a}", "\r\n"},
        {"names in any case", "{cr}{LF}{Etx}", "\r\n\x03"},
        {"blanks around the content", "{ 13 }{ $0D }{ cr }", "\r\r\r"},
        {"low 8 bits", "{269}{$141}", "\r\x41"},
        {"text around groups", "GET/M{CR}x", "GET/M\rx"},
        {"NUL inside", "a{0}b", std::string("a\0b", 3)},
        {"unknown name stays", "{XYZ}", "{XYZ}"},
        {"number that cannot be read stays", "{1x}{$}{$G}{-1}{+1}", "{1x}{$}{$G}{-1}{+1}"},
        {"number too large stays", "{99999999999}", "{99999999999}"},
        {"empty group stays", "{}{ }", "{}{ }"},
        {"skipped group, decoding goes on", "{XYZ}{CR}", "{XYZ}\r"},
        {"a second { before } ends decoding", "{CR}{{LF}{CR}", "\r{{LF}{CR}"},
        {"unclosed group stays", "{CR}{LF", "\r{LF"},
        {"closing brace alone", "}{CR}", "}\r"},
        {"DEL is no name", "{DEL}", "{DEL}"},
        {"every name",
         "{NUL}{SOH}{STX}{ETX}{EOT}{ENQ}{ACK}{BEL}{BS}{HT}{LF}{VT}{FF}{CR}{SO}{SI}"
         "{DLE}{DC1}{DC2}{DC3}{DC4}{NAK}{SYN}{ETB}{CAN}{EM}{SUB}{ESC}{FS}{GS}{RS}{US}",
         [] {
             std::string all;
             // Bytes 0 to 31 in order, matching the 32 names in the text above.
             for (int c = 0; c < 32; ++c)
                 all.push_back(char(c));
             return all;
         }()},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Readable(DecodeEscapes(c.text)), Readable(c.bytes)) << c.name;
}

TEST(TheoEscapes, PrintableFormNamesControlBytesAndBreaksAfterLineFeed)
{
    // The length 11 is given because the last byte is NUL. {LF} is followed by a real line break,
    // while 0x7f and 0xe9 stay raw.
    EXPECT_EQ(PrintableForm(std::string("\x02"
                                        "a b\x03\r\nZ\x7f\xe9\x00",
                                        11)),
              "{STX}a b{ETX}{CR}{LF}\nZ\x7f\xe9{NUL}");
    // Decoding the printable form gives the bytes back (the added line breaks aside).
    std::string all;
    for (int c = 0; c < 256; ++c)
        all.push_back(char(c));
    std::string printable = PrintableForm(all);
    // Byte 10 occurs once in the 256 bytes, so a single erase removes the only added line break;
    // +4 skips the "{LF}" text itself.
    printable.erase(printable.find("{LF}\n") + 4, 1);
    EXPECT_EQ(DecodeEscapes(printable), all);
}

TEST(TheoConfiguration, LineSettingsTable)
{
    struct TCase {
        const char *com;
        int baud, dataBits;
        TTheoStopBits stop;
        TTheoParity parity;
    };
    using S = TTheoStopBits;
    using P = TTheoParity;
    // The table shows that keys and values are matched in any case and trailing blanks are
    // ignored. Stopbits=0 gives OneAndHalf, and "$2" or "0x2" read as 2. "two" or 5 give One.
    // Parity 1 or "o" is odd, 2 is even, and Mark gives None.
    const TCase cases[] = {
        {"", 4800, 8, S::One, P::None},
        {"Baudrate=4800   \nDatabits=7\nStopbits=2\nParity=even", 4800, 7, S::Two, P::Even},
        {"Baudrate=4801\nDatabits=9\nStopbits=0\nParity=EVEN", 9600, 8, S::OneAndHalf, P::Even},
        {"Baudrate=\nDatabits=\nStopbits=\nParity=", 9600, 8, S::One, P::None},
        {"Baudrate=115200\nDatabits=5\nStopbits=$2\nParity=odd", 115200, 5, S::Two, P::Odd},
        {"Baudrate=256000\nStopbits=0x2\nParity=1", 256000, 8, S::Two, P::Odd},
        {"Baudrate=110\nStopbits=two\nParity=2", 110, 8, S::One, P::Even},
        {"Baudrate=9600 baud\nStopbits=5\nParity=Mark", 9600, 8, S::One, P::None},
        {"baudrate = 1200\nDATABITS=6\nstopbits=2\nparity=o", 1200, 6, S::Two, P::Odd},
    };
    for (const TCase &c : cases) {
        // Every case is put under a [Com] section, so the rows hold only the keys.
        const TTheoConfiguration p = ReadTheoConfiguration(std::string("[Com]\n") + c.com);
        EXPECT_EQ(p.baudRate, c.baud) << c.com;
        EXPECT_EQ(p.dataBits, c.dataBits) << c.com;
        EXPECT_EQ(p.stopBits, c.stop) << c.com;
        EXPECT_EQ(p.parity, c.parity) << c.com;
    }
}

TEST(TheoConfiguration, IniRulesDefaultsAndEscapes)
{
    const TTheoConfiguration empty = ReadTheoConfiguration("");
    // Empty text gives a default configuration, which cannot frame because it has no end text and
    // no length to cut records by.
    EXPECT_EQ(empty, TTheoConfiguration());
    EXPECT_FALSE(empty.CanFrame());

    // CR-only lines, blanks around everything, sections and keys in any case, the first
    // definition winning, a line without "=", and the value after the first "=".
    const TTheoConfiguration p = ReadTheoConfiguration(
        "; comment line\r  [ data ]  \r  START = {STX}\rend={ETX}\rEnd={CR}\rLength=$1F\r"
        "Return={SOH}CT{ACK}={EOT}\r[TriggerButton]\rCommand=  C067{ETX}  \rReturn={ACK}006{ETX}\r"
        "[HorzAngle]\rStartPos=0x17\rLength=9\rFactor=0\r[VertAngle]\rStart=VA:\rLength=x\r"
        "Factor=100000\rMode=vertical\r[SlopeDistance]\rFactor=0.3048\r[HorzDistance]\r"
        "Factor=abc\rFormat=decimal\r[PointNumber]\rStartPos=-3\rFactor=1000\r[Other]\rEnd=x");
    // "[ data ]" matches Data. The first end= wins over the later End={CR}, and the [Other]
    // section's End=x is not used either.
    EXPECT_EQ(p.start, "\x02");
    EXPECT_EQ(p.end, "\x03");
    // Length=$1F is hexadecimal 1F, which is 31.
    EXPECT_EQ(p.length, 31);
    // Only the first "=" splits the line, so "CT{ACK}={EOT}" stays part of the value.
    EXPECT_EQ(p.acknowledgement, "\x01"
                                 "CT\x06=\x04");
    EXPECT_EQ(p.triggerCommand, "C067\x03");
    EXPECT_EQ(p.triggerAnswer, "\x06"
                               "006\x03");
    // StartPos=0x17 is 23. Length=x in [VertAngle] cannot be read, which leaves 0.
    EXPECT_EQ(p.horizontalAngle.startPos, 23);
    EXPECT_EQ(p.horizontalAngle.factor, 1) << "a factor of 0 divides by 1";
    EXPECT_EQ(p.verticalAngle.start, "VA:");
    EXPECT_EQ(p.verticalAngle.length, 0);
    EXPECT_EQ(p.verticalAngle.factor, 100000);
    EXPECT_EQ(p.verticalMode, 'V');
    EXPECT_DOUBLE_EQ(double(p.slopeDistance.factor), 0.3048);
    // Factor=abc cannot be read, so the factor stays 1.
    EXPECT_EQ(p.horizontalDistance.factor, 1);
    EXPECT_EQ(p.horizontalDistance.format, TTheoFieldFormat::Decimal);
    EXPECT_EQ(p.pointNumber.startPos, -3);
    EXPECT_EQ(p.pointNumber.factor, 1) << "the point number is never divided";
    EXPECT_FALSE(p.acknowledgeAll);
    EXPECT_TRUE(ReadTheoConfiguration("[Data]\nReturnAlways=1").acknowledgeAll);
    EXPECT_EQ(ReadTheoConfiguration("[VertAngle]\nMode=h").verticalMode, 'H');
    EXPECT_EQ(ReadTheoConfiguration("[VertAngle]\nMode=").verticalMode, 'H');
}

// One framing case: the start text, end text and length passed to SetFraming, the stream fed, the
// records expected, and the bytes left waiting.
struct TFramingCase {
    const char *name;
    std::string start, end;
    int length;
    std::string stream;
    std::vector<std::string> records;
    std::string rest; // what stays in the buffer
};

const std::vector<TFramingCase> &FramingCases()
{
    // Trace for "end text inside the start text": "x" is dropped, the first "\r" starts a record
    // and the next "\r" ends it, giving "\r\r". Then "ab" is dropped, and the last "\r" waits as a
    // new start. In "start and length", a "*" inside a record is data, so "*d**" is one record.
    static const std::vector<TFramingCase> cases = {
        {"start and end, bytes before the start dropped",
         "\x02",
         "\x03",
         0,
         "xx\x02"
         "abc\x03\x02"
         "de",
         {"\x02"
          "abc\x03"},
         "\x02"
         "de"},
        {"no start yet: everything kept", "\x02", "\x03", 0, "xx\x03yy", {}, "xx\x03yy"},
        {"length only, several records from one chunk",
         "",
         "",
         12,
         "ABCDEFGHIJKL0123456789ab!",
         {"ABCDEFGHIJKL", "0123456789ab"},
         "!"},
        {"end only: the first bytes start a record",
         "",
         "\r\n",
         0,
         "a\r\nb\r\nc",
         {"a\r\n", "b\r\n"},
         "c"},
        {"start and length", "*", "", 4, "--*abc*d**xyz", {"*abc", "*d**"}, "xyz"},
        {"end text inside the start text is not an end",
         "\r",
         "\r",
         0,
         "x\r\rab\r",
         {"\r\r"},
         "\r"},
        {"end at index 0 of the stream", "", "\r", 0, "\r\rA\r", {"\r", "\r", "A\r"}, ""},
        {"length wins only without an end", "", "\x03", 2, "abc\x03", {"abc\x03"}, ""},
        {"nothing cut without an end or a length",
         "\x02",
         "",
         0,
         "\x02"
         "abc\x02",
         {},
         "\x02"
         "abc\x02"},
        {"start text repeated keeps the last before the record",
         "ST",
         "E",
         0,
         "SSTaSTbE",
         {"STaSTbE"},
         ""},
    };
    return cases;
}

TEST(TheoFramer, FramingTableInOneChunkAndByteByByte)
{
    // Each case runs twice: once in one chunk and once a byte at a time. A start or end text split
    // between chunks must give the same records. Only the one-chunk framer's buffer is compared.
    for (const TFramingCase &c : FramingCases()) {
        TTheoFramer whole;
        whole.SetFraming(c.start, c.end, c.length);
        EXPECT_EQ(whole.Feed(c.stream), c.records) << c.name;
        EXPECT_EQ(Readable(std::string(whole.Buffer())), Readable(c.rest)) << c.name;

        TTheoFramer bytes;
        bytes.SetFraming(c.start, c.end, c.length);
        std::vector<std::string> records;
        for (const char b : c.stream) {
            for (std::string &r : bytes.Feed(std::string_view(&b, 1)))
                records.push_back(std::move(r));
        }
        EXPECT_EQ(records, c.records) << c.name << " (byte by byte)";
    }
}

TEST(TheoFramer, AwaitedAnswerIsTakenBeforeRecordsAreCut)
{
    const std::string ack = "\x06"
                            "006\x03";
    // The start text "?" and end "\x03" mean an answer ending in "\x03" could be cut as a record,
    // or dropped as bytes before a start, if it were not taken out first.
    TTheoFramer f;
    f.SetFraming("?", "\x03", 0);
    // An answer that arrived before the wait began counts.
    EXPECT_TRUE(f.Feed(ack + "x").empty()) << "no start text yet";
    // The answer is already in the buffer, so ExpectAnswer removes it at once, returns true and
    // leaves "x".
    EXPECT_TRUE(f.ExpectAnswer(ack));
    EXPECT_EQ(f.Buffer(), "x");
    // One that arrives in the same chunk as a record is not dropped with the bytes before it.
    EXPECT_FALSE(f.ExpectAnswer(ack));
    // Only part of the answer has come, so nothing is cut and AnswerArrived stays false.
    EXPECT_EQ(f.Feed("\x06"
                     "00")
                  .size(),
              0u);
    EXPECT_FALSE(f.AnswerArrived());
    // The chunk completes the answer, which is removed before the "?" search. Otherwise it would
    // be lost with the bytes before "?abc".
    EXPECT_EQ(f.Feed("6\x03?abc\x03?d"), std::vector<std::string>{"?abc\x03"});
    EXPECT_TRUE(f.AnswerArrived());
    EXPECT_EQ(f.Buffer(), "?d");
    // Once arrived, the same bytes are data again.
    EXPECT_EQ(f.Feed("\x03"), std::vector<std::string>{"?d\x03"});
    // An empty answer means nothing is awaited, so the call returns true.
    EXPECT_TRUE(f.ExpectAnswer("")) << "no answer awaited";
    EXPECT_FALSE(f.ExpectAnswer(ack));
    f.CancelAnswer();
    // After CancelAnswer the same bytes are ordinary data. With no "?" in them, they yield no
    // record and no arrival.
    EXPECT_TRUE(f.Feed(ack).empty());
    EXPECT_FALSE(f.AnswerArrived());
}

TEST(TheoFramer, BufferStaysWithinItsLimitWhateverTheChunks)
{
    TTheoFramer f;
    f.SetFraming("\x02", "\x03", 0);
    // Three times the limit plus 17 bytes with no start text: the buffer must end at exactly the
    // limit, and framing must still work afterwards.
    const std::string huge(3 * TTheoFramer::kBufferLimit + 17, 'z');
    EXPECT_TRUE(f.Feed(huge).empty());
    EXPECT_EQ(f.Buffer().size(), TTheoFramer::kBufferLimit);
    // Once cut down, a record arriving afterwards is still found.
    EXPECT_EQ(f.Feed("\x02"
                     "ok\x03"),
              std::vector<std::string>{"\x02"
                                       "ok\x03"});
}

TEST(TheoReading, FieldExtractionTable)
{
    struct TCase {
        const char *name;
        std::string record;
        TTheoField field;
        std::optional<long double> value;
    };
    // Builds a TTheoField with factor 1 and Integer format unless given. Positions in the table
    // are 1-based.
    const auto F = [](std::string start, int pos, int length, long double factor = 1,
                      TTheoFieldFormat format = TTheoFieldFormat::Integer) {
        return TTheoField{std::move(start), pos, length, factor, format};
    };
    using Fmt = TTheoFieldFormat;
    // The value is the number read divided by the factor, for example "-00123" over 100 is -1.23.
    // A marker is searched for and the field is read after it. A position together with a marker
    // picks the marker at that place, so "SD:12|SD:34" at 7 gives 34. A span must not start or end
    // inside a number. DMS needs a factor of at least 10^4: "1001021" over 10000 is 100°10'21".
    // Minutes of 60 are refused.
    const TCase cases[] = {
        {"position and length", "ab+00123cd", F("", 3, 6), 123},
        {"factor", "ab-00123cd", F("", 3, 6, 100), -1.23L},
        {"blanks trimmed", "x  42  y", F("", 2, 6), 42},
        {"marker found", " SD:000435750 HA:1", F("SD:", 0, 9, 10000), 43.575L},
        {"position points at the marker", "SD:12|SD:34", F("SD:", 7, 2), 34},
        {"marker absent", "SD:000435750", F("HA:", 0, 9), std::nullopt},
        {"marker absent with a length", "abc", F("X", 0, 2), std::nullopt},
        {"neither marker nor position", "12345", F("", 0, 5), std::nullopt},
        {"negative position", "12345", F("", -1, 2), std::nullopt},
        {"no length", "12345", F("", 1, 0), std::nullopt},
        {"span past the end", "12345", F("", 3, 4), std::nullopt},
        {"span up to the end", "12 345", F("", 4, 3), 345},
        {"starts inside a number", "12345", F("", 3, 3), std::nullopt},
        {"ends inside a number", "12345 ", F("", 1, 4), std::nullopt},
        {"no digits", "ab    cd", F("", 3, 4), std::nullopt},
        {"other characters", "E103", F("", 1, 4), std::nullopt},
        {"digits then letters", "12ab", F("", 1, 4), std::nullopt},
        {"double sign", "+-12", F("", 1, 4), std::nullopt},
        {"64-bit digits", "+1234567890123456", F("", 1, 17), 1234567890123456.0L},
        {"too large", "99999999999999999999", F("", 1, 20), std::nullopt},
        {"decimal format", "x-12.5y", F("", 2, 5, 1, Fmt::Decimal), -12.5L},
        {"decimal format and factor", "x 39.37y", F("", 2, 6, 3.28084L, Fmt::Decimal),
         39.37L / 3.28084L},
        {"decimal format refuses a comma", "x12,5y", F("", 2, 4, 1, Fmt::Decimal), std::nullopt},
        {"DMS", "1001021", F("", 1, 7, 10000, Fmt::Dms), 100 + 10 / 60.0L + 21 / 3600.0L},
        {"DMS with tenths", "-30808345", F("", 1, 9, 100000, Fmt::Dms),
         -(308 + 8 / 60.0L + 34.5L / 3600)},
        {"DMS minutes out of range", "1006021", F("", 1, 7, 10000, Fmt::Dms), std::nullopt},
        {"DMS needs 10^4 or more", "100102", F("", 1, 6, 1000, Fmt::Dms), std::nullopt},
    };
    for (const TCase &c : cases) {
        const auto value = ExtractField(c.record, c.field);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.name;
        if (value) {
            // Results are long double, so they are compared as doubles within 1e-12.
            EXPECT_NEAR(double(*value), double(*c.value), 1e-12) << c.name;
        }
    }
}

TEST(TheoReading, RecordCheckTable)
{
    // Fields are at positions 1, 5, 10, 15 and 20, each four wide except the three-digit point
    // number. The angles are divided by 100 and the distances by 10, and records end with CR.
    TTheoConfiguration p;
    p.pointNumber = {"", 1, 3};
    p.horizontalAngle = {"", 5, 4, 100};
    p.verticalAngle = {"", 10, 4, 100};
    p.slopeDistance = {"", 15, 4, 10};
    p.horizontalDistance = {"", 20, 4, 10};
    p.verticalMode = 'V';
    p.end = "\r";
    struct TCase {
        const char *name;
        std::string record;
        TTheoNeeds needs;
        std::string expected; // the reading's line, or the problem
    };
    // A reading line is point, horizontal angle, vertical angle, slope distance, horizontal
    // distance and mode, joined by tabs: 1234/100 is 12.34 and 0089/10 is 8.9. Distances of 0
    // count as absent, but an angle of 0 does not. Needs {true, {}} require a distance. A problem
    // names the field: "cut" when it crosses the end or starts inside a number, "damaged" when its
    // content is not a number.
    const TCase cases[] = {
        {"all present", "012 1234 0567 0089 0088\r", {}, "12\t12.34\t5.67\t8.9\t8.8\tV"},
        {"distances of 0 are absent", "012 1234 0567 0000 0000\r", {}, "12\t12.34\t5.67\t\t\tV"},
        {"error codes and blanks are absent",
         "ab  1234 0567 ---- E104\r",
         {},
         "\t12.34\t5.67\t\t\tV"},
        {"horizontal angle of 0 is a reading", "    0000 0000\r", {}, "\t0\t0\t\t\tV"},
        {"no horizontal angle", "012 E104 0567 0089 0088\r", {}, "no horizontal angle"},
        {"no vertical angle", "012 1234 E103 0089 0088\r", {}, "no vertical angle"},
        {"polar survey without a distance", "012 1234 0567 0000 ----\r", {true, {}}, "no distance"},
        {"polar survey with a horizontal distance",
         "012 1234 0567 0000 0088\r",
         {true, {}},
         "12\t12.34\t5.67\t\t8.8\tV"},
        {"record cut inside the angles", "012 12\r", {}, "horizontal angle field cut"},
        {"field across the end text", "012 1234 0567 00\r", {}, "slope distance field cut"},
        {"field starting inside a number",
         "0121234 0567 0089 0088\r",
         {},
         "point number field cut"},
        {"blank inside a number", "012 1234 05 7 0089 0088\r", {}, "vertical angle field damaged"},
        {"letters inside a number",
         "012 1234 0567 00x9 0088\r",
         {},
         "slope distance field damaged"},
        {"too long",
         "012 1234 0567 0089 0088" + std::string(40, ' ') + "\r",
         {},
         "record too long for the profile"},
    };
    for (const TCase &c : cases) {
        const TTheoCheck check = CheckRecord(c.record, p, c.needs);
        EXPECT_EQ(check.reading ? ReadingLine(*check.reading) : check.problem, c.expected)
            << c.name;
        // Every check gives exactly one of a reading or a problem.
        EXPECT_EQ(check.reading.has_value(), check.problem.empty()) << c.name;
    }
    // Beside an end text, a configured length is the longest record (a check sum may be absent).
    p.length = 24;
    EXPECT_TRUE(CheckRecord("012 1234 0567 0089 0088\r", p).reading);
    EXPECT_TRUE(CheckRecord("012 1234 0567 0089\r", p).reading);
    EXPECT_EQ(CheckRecord("012 1234 0567 0089 0088 \r", p).problem,
              "record of 25 bytes, longer than the profile's 24");
}

// Angles in the unit the profile states reach the element in its unit; a record that marks
// another unit than the profile's is refused, naming both; without a stated unit nothing changes.
TEST(TheoReading, AngleUnitTable)
{
    struct TCase {
        const char *name;
        const char *unitKeys; // in [HorzAngle]
        // Angles have 7 digits divided by 10000, so "1000000" is 100 and "0900000" is 90.
        std::string record;   // Hz at 1, a unit letter at 9, V at 11
        std::optional<TAngleUnit> element;
        double horizontal, vertical; // the angles delivered
        std::string problem;         // else the reason there is no reading
    };
    // Worked cases: 100 gon is 90°. "0903000" as D.MMSS is 90°30', which is 90.5°, or 100.5555556
    // gon. 90.5° written in D.MMSS is 90.30. When the letter at 9 equals UnitText, the angles are
    // taken as Grades, so 100 and 90 become 90 and 81 degrees.
    const TCase cases[] = {
        {"no unit stated: as decoded", "", "1000000 d 0900000\r", auDecimalDegrees, 100, 90, ""},
        {"same unit", "Unit=Grades", "1000000 g 0900000\r", auGrades, 100, 90, ""},
        {"grades to degrees", "Unit=gon", "1000000 g 1000000\r", auDecimalDegrees, 90, 90, ""},
        {"D.MMSS to grades", "Unit=DMS", "0903000 g 0900000\r", auGrades, 100.5555556, 100, ""},
        {"degrees to D.MMSS", "Unit=Degrees", "0905000 g 0900000\r", auMinSecDegrees, 90.3, 90, ""},
        {"marked unit as the profile's", "Unit=Grades\nUnitPos=9\nUnitText=g",
         "1000000 g 0900000\r", auDecimalDegrees, 90, 81, ""},
        {"marked unit not the profile's", "Unit=Grades\nUnitPos=9\nUnitText=g",
         "1000000 d 0900000\r", auDecimalDegrees, 0, 0,
         "angles in an unknown unit, not the profile's Grades (the element is in Decimal "
         "degrees)"},
    };
    for (const TCase &c : cases) {
        const TTheoConfiguration p = ReadTheoConfiguration(
            std::string("[Data]\nEnd={CR}\n[HorzAngle]\nStartPos=1\nLength=7\nFactor=10000\n")
            + c.unitKeys + "\n[VertAngle]\nStartPos=11\nLength=7\nFactor=10000\n");
        const TTheoCheck check = CheckRecord(c.record, p, {false, c.element});
        EXPECT_EQ(check.problem, c.problem) << c.name;
        if (check.reading) {
            // Compared as angles: a D.MMSS value may read 60 seconds for a minute.
            const TAngleUnit unit = c.element.value_or(auGrades);
            const auto angle = [unit](long double x) { return double(ToRadians(unit, x)); };
            EXPECT_NEAR(angle(check.reading->horizontalAngle), angle(c.horizontal), 1e-9) << c.name;
            EXPECT_NEAR(angle(check.reading->verticalAngle), angle(c.vertical), 1e-9) << c.name;
        }
    }
}

// Every shipped profile reads its sample stream into the readings worked out from the instrument's
// documented record, however the stream is cut into chunks.
TEST(TheoShippedProfiles, SampleStreamSplitAtEveryPositionAndByteByByte)
{
    // The whole stream is first decoded in one call, then fed to a framer as two chunks at every
    // split point, then one byte at a time. All three must give the expected lines.
    for (const std::string &name : ShippedProfiles()) {
        const TTheoConfiguration profile = ShippedProfile(name);
        ASSERT_TRUE(profile.CanFrame()) << name;
        const std::string stream = ProfileStream(name);
        const std::string expected = ProfileReadings(name);
        ASSERT_FALSE(stream.empty()) << name;
        ASSERT_FALSE(expected.empty()) << name;
        EXPECT_EQ(Lines(DecodeStream(profile, stream)), expected) << name;

        const auto feed = [&](const std::vector<std::string_view> &chunks) {
            TTheoFramer framer(profile);
            std::vector<TTheoReading> readings;
            for (const std::string_view chunk : chunks) {
                for (const std::string &record : framer.Feed(chunk)) {
                    if (auto reading = ProcessRecord(record, profile))
                        readings.push_back(*reading);
                }
            }
            return Lines(readings);
        };
        const std::string_view s = stream;
        // at runs up to the size itself, so an empty first chunk and an empty second chunk are
        // both tried.
        for (std::size_t at = 0; at <= s.size(); ++at)
            EXPECT_EQ(feed({s.substr(0, at), s.substr(at)}), expected)
                << name << " split at " << at;
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < s.size(); ++i)
            bytes.push_back(s.substr(i, 1));
        EXPECT_EQ(feed(bytes), expected) << name << " byte by byte";
    }
}

// Damaged streams made from each profile's own whole records: a record cut anywhere and followed
// by a whole one, a stray byte or line noise before a record, a record without its end. Guards
// against a reading made of the bytes of two records (a field at a fixed place in a mix of them).
TEST(TheoShippedProfiles, DamagedStreamsGiveOnlyReadingsOfWholeRecords)
{
    // A fixed seed makes the line noise, and so any failure, repeatable.
    std::mt19937 random(27);
    for (const std::string &name : ShippedProfiles()) {
        const TTheoConfiguration profile = ShippedProfile(name);
        std::vector<TTheoRecord> whole;
        // Only records that decode to a reading count as whole records.
        for (TTheoRecord &r : DecodeRecords(profile, ProfileStream(name))) {
            if (r.reading)
                whole.push_back(std::move(r));
        }
        if (name == "Leica GSI-8") // the start text "11" inside the data
            whole.push_back(DecodeRecords(profile, "11....+00000111 21.102+11111111 22.102+0991"
                                                   "1340 31..00+00011387 32..00+00003380 \r")
                                .at(0));
        // At least two whole records are needed, so each damaged stream can end in a different
        // whole record.
        ASSERT_GE(whole.size(), 2u) << name;
        std::vector<std::string> good;
        for (const TTheoRecord &r : whole) {
            ASSERT_TRUE(r.reading) << name << ": " << Readable(r.bytes);
            good.push_back(ReadingLine(*r.reading));
        }

        std::size_t streams = 0;
        // Every reading must match one from a whole record. With a start text the framer can find
        // the next record again, so the last reading must also be that next record. Without a
        // start text only the first rule is checked.
        const auto expectOnlyWholeReadings = [&](const std::string &stream, std::size_t next,
                                                 const std::string &damage) {
            ++streams;
            const std::vector<TTheoReading> readings = DecodeStream(profile, stream);
            for (const TTheoReading &r : readings) {
                EXPECT_NE(std::find(good.begin(), good.end(), ReadingLine(r)), good.end())
                    << name << ", " << damage << ": " << ReadingLine(r) << " from "
                    << Readable(stream);
            }
            if (!profile.start.empty()) {
                EXPECT_TRUE(!readings.empty() && ReadingLine(readings.back()) == good[next])
                    << name << ", " << damage << ": the whole record after it is lost in "
                    << Readable(stream);
            }
        };
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // The next record wraps round to the first after the last.
            const std::size_t j = (i + 1) % whole.size();
            const std::string &cut = whole[i].bytes;
            const std::string &next = whole[j].bytes;
            // k runs from 1 to one short of the size, so every cut of the record is tried.
            for (std::size_t k = 1; k < cut.size(); ++k)
                expectOnlyWholeReadings(cut.substr(0, k) + next, j,
                                        "cut after " + std::to_string(k) + " bytes");
            for (const char stray : {'\0', '\x11', ' ', '\n', '1', '+'}) {
                expectOnlyWholeReadings(std::string(1, stray) + next, j, "stray byte");
                expectOnlyWholeReadings(cut + stray + next, j, "stray byte between records");
            }
            for (int n = 0; n < 20; ++n) {
                // Noise is 1 to 12 bytes, each below 128.
                std::string noise(1 + random() % 12, ' ');
                for (char &c : noise)
                    c = char(random() % 128);
                expectOnlyWholeReadings(cut + noise + next, j, "line noise");
            }
            // Removes the end text's length from the record's tail.
            const std::string endless = cut.substr(0, cut.size() - profile.end.size());
            expectOnlyWholeReadings(endless + next, j, "record without its end");
        }
        // More than 100 streams per profile shows the loops really ran.
        EXPECT_GT(streams, 100u) << name;
    }
}

TEST(TheoShippedProfiles, LineSettingsAndTexts)
{
    const TTheoConfiguration gsi = ShippedProfile("Leica GSI-8");
    EXPECT_EQ(gsi.baudRate, 19200);
    EXPECT_EQ(gsi.triggerCommand, "GET/M/WI11/WI21/WI22/WI31/WI32\r\n");
    EXPECT_TRUE(gsi.triggerAnswer.empty());
    const TTheoConfiguration topcon = ShippedProfile("Topcon GTS");
    EXPECT_EQ(topcon.baudRate, 1200);
    EXPECT_EQ(topcon.dataBits, 7);
    EXPECT_EQ(topcon.parity, TTheoParity::Even);
    EXPECT_EQ(topcon.triggerCommand, "C067\x03");
    EXPECT_EQ(topcon.triggerAnswer, "\x06"
                                    "006\x03");
    EXPECT_EQ(topcon.acknowledgement, topcon.triggerAnswer);
    const TTheoConfiguration nikon = ShippedProfile("Nikon");
    EXPECT_EQ(nikon.triggerCommand, "\x01"
                                    "CT\x02$MSR\x03R\x04\r\n");
    EXPECT_EQ(nikon.acknowledgement, "\x01"
                                     "CT\x06=\x04\r\n");
    EXPECT_EQ(ShippedProfile("Sokkia SET").triggerCommand, "\x11\r\n");
    // Each shipped profile must state an angle unit. The record below is then refused because its
    // unit mark is not the profile's Grades.
    for (const std::string &name : ShippedProfiles())
        EXPECT_TRUE(ShippedProfile(name).angleUnit) << name << " states its angle unit";
    // A record the instrument marks in degrees is refused, not read as gon.
    EXPECT_EQ(CheckRecord("?+00043575m0971000+1317260d+00043525+00000210060\x03", topcon,
                          {false, auDecimalDegrees})
                  .problem,
              "angles in an unknown unit, not the profile's Grades (the element is in Decimal "
              "degrees)");
}

// Random bytes through every profile: no reading, and the buffer never above its limit.
TEST(TheoShippedProfiles, TenMegabytesOfGarbageDeliverNothing)
{
    std::mt19937 random(17);
    // 10 MiB of seeded random bytes, fed in chunks of 1 to 9000 bytes.
    std::string garbage(10 * 1024 * 1024, '\0');
    for (char &c : garbage)
        c = char(random() & 0xFF);
    for (const std::string &name : ShippedProfiles()) {
        const TTheoConfiguration profile = ShippedProfile(name);
        TTheoFramer framer(profile);
        std::size_t records = 0, readings = 0, largest = 0;
        for (std::size_t at = 0; at < garbage.size();) {
            const std::size_t size = 1 + random() % 9000;
            for (const std::string &record :
                 framer.Feed(std::string_view(garbage).substr(at, size))) {
                ++records;
                // Records may still be cut from garbage, but none may pass ProcessRecord.
                readings += ProcessRecord(record, profile).has_value();
            }
            // The buffer size is taken after every chunk, so the limit is checked throughout and
            // not only at the end.
            largest = std::max(largest, framer.Buffer().size());
            at += size;
        }
        EXPECT_EQ(readings, 0u) << name << " (" << records << " records)";
        EXPECT_LE(largest, TTheoFramer::kBufferLimit) << name;
    }
}

} // namespace
