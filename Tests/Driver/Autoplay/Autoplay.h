#pragma once

#include "Tests/Driver/Session.h"

namespace Driver
{

/// Takes the habits in turn for so many seconds, and ends on the first page. `watch` is called between any two.
void Autoplay(Session& session, double seconds, const std::function<void()>& watch = [] {});

}
