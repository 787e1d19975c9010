/*
 * Keeps one flag that a Scope sets and on destruction restores, so scopes nest.
 */
#include "ui/shell/QuitState.h"

namespace QuitState {
namespace {

bool gQuitting = false;

} // namespace

bool Quitting()
{
    return gQuitting;
}

Scope::Scope() : previous_(gQuitting)
{
    gQuitting = true;
}

Scope::~Scope()
{
    gQuitting = previous_;
}

} // namespace QuitState
