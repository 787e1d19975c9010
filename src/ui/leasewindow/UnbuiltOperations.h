#pragma once
// The operations of the lease window whose bodies are still to be built:
// control handlers, menu handlers, window events and methods whose behaviour
// belongs to the input handling, the results display, the documents and the
// printing of the window. Each such body does nothing but report here, so
// that it never passes for finished work: the list names them all, a test
// prints it and checks it against the bodies, and in a debug build a body
// that reports without being listed stops the program.
#include <cstddef>
#include <span>
#include <string_view>

namespace UnbuiltOperations {

// The names, as the operations are named in WLease (overloads share one).
std::span<const std::string_view> Names();
bool IsListed(std::string_view name);

// Reported by an unbuilt body each time it runs.
void Reached(std::string_view name);
std::size_t TimesReached(std::string_view name);
void ResetCounts();

} // namespace UnbuiltOperations
