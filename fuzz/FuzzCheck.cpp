/*
 * Fail builds a message from the property and a detail cut to 400 characters and passes it to the
 * installed handler, aborting if that handler returns; a null handler restores printing and
 * aborting.
 */
#include "FuzzCheck.h"

namespace zandavo::fuzz {

namespace {

void PrintAndAbort(const std::string &description)
{
    std::fprintf(stderr, "PROPERTY BROKEN: %s\n", description.c_str());
    std::abort();
}

TFailureHandler gHandler = &PrintAndAbort;

} // namespace

void SetFailureHandler(TFailureHandler handler) { gHandler = handler ? handler : &PrintAndAbort; }

void Fail(const char *what, std::string_view detail)
{
    std::string description = what;
    if (!detail.empty()) {
        description += ": ";
        description += detail.substr(0, 400);
    }
    gHandler(description);
    std::abort(); // a handler that returns is a mistake
}

} // namespace zandavo::fuzz
