#pragma once

#include "DossierFormDef.h"

namespace zandavo {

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
    f.choices = r.kind == TDossierFieldKind::fkChecklist ? DossierChecklistChoices() : r.choices;
    f.check = r.check;
    f.variants = r.variants;
    f.flags = r.flags;
    f.noticeLine = r.noticeLine;
    f.noticeColumn = r.noticeColumn;
}

} // namespace zandavo
