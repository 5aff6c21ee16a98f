#include "SiteCodes.h"

#include <algorithm>
#include <array>

#include "AsciiText.h"
#include "LineText.h"
#include "NumberText.h"

namespace zandavo {

namespace {

constexpr std::array<std::size_t, 5> kFieldSizes = {10, 120, 40, 24, 3};

// The fields of one line; quotes only count at the start of a field.
std::vector<std::string> SplitFields(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    for (;;) {
        std::string field;
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            // Anything between the closing quote and the separator belongs to the field.
            while (i < line.size() && line[i] != ';')
                field += line[i++];
        } else {
            while (i < line.size() && line[i] != ';')
                field += line[i++];
        }
        fields.push_back(std::move(field));
        if (i >= line.size())
            break;
        ++i; // the separator
    }
    return fields;
}

} // namespace

std::string TSiteCode::Venue() const
{
    std::string venue;
    for (const std::string *part : {&name, &city, &state}) {
        const std::string_view t = Trimmed(*part);
        if (t.empty())
            continue;
        if (!venue.empty())
            venue += ", ";
        venue += t;
    }
    return venue;
}

std::vector<TSiteCode> ReadSiteCodes(std::string_view bytes)
{
    std::vector<TSiteCode> sites;
    ForEachLine(DecodeText(bytes).text, [&](std::string_view line) {
        std::vector<std::string> fields = SplitFields(line);
        fields.resize(kFieldSizes.size());
        for (std::size_t f = 0; f < kFieldSizes.size(); ++f) {
            fields[f] = std::string(Trimmed(fields[f]));
            if (fields[f].size() > kFieldSizes[f])
                fields[f].resize(kFieldSizes[f]);
        }
        if (fields[0].empty())
            return;
        sites.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    });
    std::stable_sort(sites.begin(), sites.end(), [](const TSiteCode &a, const TSiteCode &b) {
        const std::string ua = UpperAscii(a.code);
        const std::string ub = UpperAscii(b.code);
        return ua < ub;
    });
    return sites;
}

} // namespace zandavo
