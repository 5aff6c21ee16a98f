#pragma once

// The homologation file: element kinds, elements, the element list and the document.
#include "ElementType.h"
#include "FileError.h"
#include "HomologationDossier.h"
#include "HomologationElement.h"
#include "HomologationElementList.h"
