#pragma once
// What the application shell calls on that is not built yet: the windows and
// operations that other parts of Kestrane provide (the preferences window,
// the update check, the page setup) and the lease window's own ShowMe while
// it reports itself unbuilt. Each place that would
// call one reports here instead, so that it never passes for finished work:
// the list names them all, and a test prints it and reaches each one.
#include <cstddef>
#include <span>
#include <string_view>

namespace UnbuiltShellOperations {

std::span<const std::string_view> Names();
bool IsListed(std::string_view name);

// Reported each time the shell reaches the missing operation.
void Reached(std::string_view name);
std::size_t TimesReached(std::string_view name);
void ResetCounts();

} // namespace UnbuiltShellOperations
