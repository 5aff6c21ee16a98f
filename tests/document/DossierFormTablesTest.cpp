// The dossier form tables are data written by hand, the earlier years as changes of the next one:
// every year's table, whole, must stay what the federation's form binds. A fingerprint of each
// table guards every member of every field, the order of the fields included.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "DossierFormDef.h"

namespace zandavo {
namespace {

void Write(std::ostream &out, TDossierChoices choices)
{
    out << '[';
    for (const std::string_view choice : choices)
        out << choice << '|';
    out << ']';
}

// Every member of the form and of its fields, one field to a line.
std::string Dump(const TDossierFormDef &form)
{
    std::ostringstream out;
    out << form.year << ' ' << int(form.classicKind) << ' ' << int(form.disabledKind) << ' '
        << form.classicTemplate << ' ' << form.disabledTemplate << ' ' << form.noticeTemplate << ' '
        << form.siteCodeFile << ' ' << form.federationMark << ' ' << form.fewestLines << ' '
        << form.older << form.cableskiFolder << ' ';
    Write(out, form.classicHomologation);
    Write(out, form.disabledHomologation);
    out << '\n';
    for (const TDossierFieldDef &f : form.fields) {
        out << f.name << ';' << f.caption << ';' << int(f.kind) << ';' << int(f.tab) << ';'
            << int(f.section) << ';' << f.item << ';' << f.offset << ';' << f.fixedLine << ';'
            << f.column << ';' << f.width << ';' << f.noticeLine << ';' << f.noticeColumn << ';'
            << int(f.variants) << ';' << int(f.check) << ';' << int(f.flags) << ';'
            << int(f.rampRow) << ';' << int(f.rampValue) << ';' << f.label << ';';
        Write(out, f.choices);
        out << '\n';
    }
    return out.str();
}

std::uint64_t Fingerprint(const std::string &text) // FNV-1a
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text)
        hash = (hash ^ std::uint8_t(c)) * 1099511628211ULL;
    return hash;
}

TEST(DossierFormTablesTest, EveryYearsTableIsUnchanged)
{
    struct TCase {
        TElementType kind;
        std::size_t fields;
        std::uint64_t fingerprint;
    };
    // clang-format off
    const TCase cases[] = {
        {etClassicDossier2026, 136, 0xdb272f422ce83613},
        {etClassicDossier2025, 135, 0x39e55b96d9887396},
        {etClassicDossier2024, 134, 0x49856869463179cd},
        {etClassicDossier2023, 116, 0x0a69fbee492f78e8},
        {etClassicDossier,     144, 0xb519f70628ed915c},
        {etCableskiDossier,     95, 0xadc043634b401bb8},
    };
    // clang-format on
    for (const TCase &c : cases) {
        const TDossierFormDef *form = DossierFormOf(c.kind);
        ASSERT_NE(form, nullptr) << KindName(c.kind);
        const std::string dump = Dump(*form);
        EXPECT_EQ(form->fields.size(), c.fields) << KindName(c.kind);
        EXPECT_EQ(Fingerprint(dump), c.fingerprint) << KindName(c.kind) << '\n' << dump;
    }
}

} // namespace
} // namespace zandavo
