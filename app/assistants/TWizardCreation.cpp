/*
 * Turns the assistant's ticks into the element kinds to create. A fixed table gives, for each
 * discipline and content, the kinds that pairing contributes, and an empty entry means it creates
 * nothing. WizardElementKinds unions the entries of every ticked discipline with every ticked
 * content, then applies the cableski 4-buoy substitution. The same test, in WizardShowsFourBuoys,
 * also decides the assistant's label.
 */
#include "TWizardCreation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>

namespace zandavo {

namespace {

using TKinds = std::initializer_list<TElementType>;

// Rows: disciplines; columns: dossier, slalom, slalom with buoys, trick, jump.
const std::array<std::array<TKinds, TWizardChoice::wcCount>, TWizardChoice::wdCount> kCreation = {{
    {{{etClassicDossier2026, etOfficials},
      {etClassicSlalomCourse},
      {etClassicSlalomCourse8},
      {etClassicTrickCourse},
      {etClassicJumpCourse, etVideoJump}}},
    {{{etDisabledDossier2026, etDisabledOfficials},
      {etDisabledSlalomCourse, etAudioSlalomCourse},
      {etDisabledSlalomCourse8, etAudioSlalomCourse},
      {etClassicTrickCourse},
      {etDisabledJumpCourse, etVideoJump}}},
    {{{etCableskiDossier, etCableskiOfficials},
      {etCableskiCourse},
      {etCableskiCourse4},
      {},
      {etCableskiCourse, etVideoJump}}},
    {{{etBarefootOfficials}, {}, {}, {}, {etBarefootJumpCourse, etBarefootVideoJump}}},
}};

} // namespace

bool WizardShowsFourBuoys(const TWizardChoice &choice)
{
    // Barefoot does not count here: cableski with barefoot still gives true.
    return choice.disciplines[TWizardChoice::wdCableski]
           && !choice.disciplines[TWizardChoice::wdClassic]
           && !choice.disciplines[TWizardChoice::wdDisabled];
}

std::vector<TElementType> WizardElementKinds(const TWizardChoice &choice)
{
    // A set of ordinals both drops duplicates and sorts. For example, Classic and Disabled with
    // Trick both contribute etClassicTrickCourse, which is created once. An empty choice gives an
    // empty result.
    std::set<int> kinds;
    for (int d = 0; d < TWizardChoice::wdCount; ++d) {
        if (!choice.disciplines[d])
            continue;
        for (int c = 0; c < TWizardChoice::wcCount; ++c) {
            if (choice.contents[c]) {
                for (const TElementType kind : kCreation[d][c])
                    kinds.insert(int(kind));
            }
        }
    }
    // Erasing after the union also removes an etCableskiCourse that the jump column added.
    // Cableski alone with 4 buoys and jump first collects etCableskiCourse4, etCableskiCourse and
    // etVideoJump, and ends with only etCableskiCourse4 and etVideoJump.
    if (WizardShowsFourBuoys(choice) && choice.contents[TWizardChoice::wcSlalomBuoys]
        && !choice.contents[TWizardChoice::wcSlalom]) {
        kinds.erase(int(etCableskiCourse));
        kinds.insert(int(etCableskiCourse4));
    }
    // Reading the set in order gives ascending ordinals.
    std::vector<TElementType> ordered;
    for (const int kind : kinds)
        ordered.push_back(static_cast<TElementType>(kind));
    return ordered;
}

} // namespace zandavo
