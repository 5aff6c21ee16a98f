/*
 * Test helpers that load the shipped theodolite profiles and their fixture files. They also write
 * parsed readings in the layout of a .readings file, so a test can compare them as text. Profiles
 * come from ZANDAVO_SOURCE_DATA; streams and expected readings come from ZANDAVO_TEST_FIXTURES.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TheoConfiguration.h"
#include "TheoReading.h"

namespace zandavo::test {

inline std::string ReadBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file unchanged in binary mode; a file that cannot be opened gives an empty
    // string.
    return {std::istreambuf_iterator<char>(in), {}};
}

// The shipped profiles, each with its sample stream and the readings it must give (one line per
// reading as ReadingLine writes it).
inline const std::vector<std::string> &ShippedProfiles()
{
    static const std::vector<std::string> names = {"Leica GSI-8", "Leica GSI-16", "Topcon GTS",
                                                   "Nikon", "Sokkia SET"};
    return names;
}

inline TTheoConfiguration ShippedProfile(const std::string &name)
{
    return ReadTheoConfiguration(
        ReadBytes(std::filesystem::path(ZANDAVO_SOURCE_DATA) / "Theodolites" / (name + ".theo")));
}

inline std::string ProfileStream(const std::string &name)
{
    return ReadBytes(std::filesystem::path(ZANDAVO_TEST_FIXTURES) / "theo" / (name + ".stream"));
}

inline std::string ProfileReadings(const std::string &name)
{
    return ReadBytes(std::filesystem::path(ZANDAVO_TEST_FIXTURES) / "theo" / (name + ".readings"));
}

inline std::string Lines(const std::vector<TTheoReading> &readings)
{
    std::string text;
    for (const TTheoReading &r : readings)
        text += ReadingLine(r) + '\n';
    return text;
}

} // namespace zandavo::test
