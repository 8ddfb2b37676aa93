#pragma once

#include "Game/Namespaces.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::inline Data
{

/// Hands `read` the fields of each entry of a saved text "a,b,c;a,b,c". An entry with fewer than `width` fields, or one
/// for which `read` throws, is logged under the name `what` and skipped: it must not cost the player the others.
void ReadSavedEntries(std::string_view what, std::string_view text, size_t width,
                      const std::function<void(std::vector<std::string> fields)>& read);

}
