#pragma once
// Whether the application is quitting: true while the quit asks its windows
// to close, so that a window's save prompt can say "quitting" rather than
// "closing".
namespace QuitState {

bool Quitting();

// Marks the application quitting for its own lifetime.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    bool previous_;
};

} // namespace QuitState
