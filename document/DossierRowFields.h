#pragma once

#include "DossierFormDef.h"

#include <cstdint>

namespace zandavo {

// Short names for the form tables, which are long lists of rows.
namespace dossier_rows {
using K = TDossierFieldKind;
using S = TDossierSection;
using T = TDossierTab;
using C = TDossierCheck;
} // namespace dossier_rows

// What a row of the form tables may give after its place and width, in this order (a row's last
// braces): its choices, its check, the kinds it belongs to, its flags and its place on the notice.
struct TRowOptions {
    TDossierChoices choices = {};
    TDossierCheck check = TDossierCheck::dcNone;
    std::uint8_t variants = dvBoth;
    std::uint8_t flags = ffNone;
    int noticeLine = 0;
    int noticeColumn = 0;
};

// The members the row types of the dossier form tables share, copied into a field definition;
// where a row sits (tab, section, label or item) and its width are the row type's own.
template <class Row>
void CopySharedRowFields(TDossierFieldDef &f, const Row &r)
{
    f.name = r.name;
    f.caption = r.caption;
    f.kind = r.kind;
    f.offset = r.offset;
    f.fixedLine = r.fixedLine;
    f.column = r.column;
    const TRowOptions &o = r.options;
    f.choices = r.kind == TDossierFieldKind::fkChecklist ? DossierChecklistChoices() : o.choices;
    f.check = o.check;
    f.variants = o.variants;
    f.flags = o.flags;
    f.noticeLine = o.noticeLine;
    f.noticeColumn = o.noticeColumn;
}

} // namespace zandavo
