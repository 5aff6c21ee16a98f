#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zandavo {

enum TCourseType : std::uint8_t; // the survey's course types (core/UnitHomo.h)

// The kinds of element a homologation file holds. A file stores a kind by its name ("etNote"); the
// ordinal is used only in memory (it is also the element list's icon index).
enum TElementType : std::uint8_t {
    etUnknown = 0,
    etClassicDossier = 1,
    etClassicDossier2023 = 2,
    etClassicDossier2024 = 3,
    etClassicDossier2025 = 4,
    etClassicDossier2026 = 5,
    etDisabledDossier = 6,
    etDisabledDossier2023 = 7,
    etDisabledDossier2024 = 8,
    etDisabledDossier2025 = 9,
    etDisabledDossier2026 = 10,
    etCableskiDossier = 11,
    etOfficials = 12,
    etDisabledOfficials = 13,
    etCableskiOfficials = 14,
    etBarefootOfficials = 15,
    etClassicSlalomCourse = 16,
    etClassicSlalomCourse8 = 17,
    etDisabledSlalomCourse = 18,
    etDisabledSlalomCourse8 = 19,
    etAudioSlalomCourse = 20,
    etClassicJumpCourse = 21,
    etSkiFlyingCourse = 22,
    etDisabledJumpCourse = 23,
    etClassicTrickCourse = 24,
    etBarefootJumpCourse = 25,
    etCableskiCourse = 26,
    etCableskiCourse4 = 27,
    etVideoJump = 28,
    etBarefootVideoJump = 29,
    etDirectMethodTables = 30,
    etIndirectMethodTables = 31,
    etFormattedDossier = 32,
    etNote = 33,
};

inline constexpr int kElementTypeCount = 34;

// The stored name, for example "etNote".
std::string_view KindName(TElementType kind);

// The kind whose stored name equals the text, ASCII letters compared without case; etUnknown when
// none.
TElementType KindFromName(std::string_view text);

// The name a new element of the kind gets; also the kind's name in messages.
std::string_view DefaultElementName(TElementType kind);

// Whether adding a second element of the kind by command is refused.
bool IsOnePerFile(TElementType kind);

// Kinds that may be duplicated, copied and pasted: the courses, the meter tables and notes.
bool IsCopyable(TElementType kind);

// The course type a survey kind works on; nothing for the other kinds.
std::optional<TCourseType> CourseTypeOf(TElementType kind);

// A set of kinds, one bit per ordinal (the kinds a document holds).
using TElementKinds = std::bitset<kElementTypeCount>;

// Whether the command that adds an element of the kind is offered while the document holds the
// present kinds. It may be offered where adding is then refused (THomologationDossier::CanAdd):
// a 2026 dossier beside one of 2026.
bool IsNewOffered(TElementType kind, const TElementKinds &present);

// Where the kind's sections are written: 1 dossiers, 2 officials, 3 courses and tables, 4 notes;
// 0 for etUnknown, which is never written.
int SaveGroup(TElementType kind);

} // namespace zandavo
